// Renders the effects showcase in a real window under Xvfb with software OpenGL and checks the picture.
#include "tests/harness/Picture.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

namespace {

using ::Test::Rgb;

TEST(EffectsPicture, ShowsTheFountainTheBurstTheTrailAndTheBrokenCrate) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the effects picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-effects-" + std::to_string(getpid()));
    std::string log;
    ASSERT_TRUE(::Test::ShootScene("EffectsShowcase", 2.5, dir, log)) << log;
    ::Test::Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;
    // The burst: additive orange sparks against the dark sky, which stays clear of them above.
    const auto spark = [](Rgb p) { return p.r > 150 && p.r > p.b + 80; };
    EXPECT_GT(picture.Count(200, 60, 520, 340, spark), 800);
    EXPECT_EQ(picture.Count(0, 0, 540, 40, spark), 0);
    // The fountain: pale blue drops over the basin on the left.
    const auto drop = [](Rgb p) { return p.b > 200 && p.b > p.r + 30; };
    EXPECT_GT(picture.Count(40, 340, 240, 560, drop), 2000);
    // The trail: its violet tail on the left, its bright head where the comet flies.
    const auto violet = [](Rgb p) { return p.b > 120 && p.r > p.g + 25 && p.b > p.g + 40; };
    EXPECT_GT(picture.Count(0, 340, 200, 460, violet), 200);
    // The crate: lit orange pieces spread right of the middle.
    const auto crate = [](Rgb p) { return p.r > 120 && p.g > 50 && p.g < p.r - 40 && p.b < 90; };
    EXPECT_GT(picture.Count(240, 380, 540, 640, crate), 10000);
    std::filesystem::remove_all(dir);
}

}  // namespace
