// Renders the spline showcase in a real window under Xvfb with software OpenGL and looks at the picture.
#include "tests/harness/Picture.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using ::Test::Rgb;

TEST(SplineShowcasePicture, ShowsTheRoadItsRailsAndTheRider) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the spline showcase picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-spline-showcase-" + std::to_string(getpid()));
    std::string log;
    ASSERT_TRUE(::Test::ShootScene("SplineShowcase", 2, dir, log)) << log;
    const ::Test::Picture shot((dir / "shot.png").string());
    ASSERT_TRUE(shot.loaded()) << log;
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);

    const auto road = [](Rgb p) { return p.r > 55 && p.r < 140 && std::abs(p.r - p.g) < 15 && p.b > p.r + 5 && p.b < p.r + 40; };
    const auto rail = [](Rgb p) { return p.r > 170 && p.g > 120 && p.b < 90; };
    const auto rider = [](Rgb p) { return p.r > 150 && p.g < 90 && p.b > 50 && p.b < 160; };
    // The road fills the lower middle, a rail runs up each side, and the rider is somewhere on the road.
    EXPECT_GT(shot.Count(0, 600, 540, 900, road), 30000);
    EXPECT_GT(shot.Count(0, 600, 540, 900, rail), 2000);
    EXPECT_GT(shot.Count(0, 150, 540, 900, rider), 150);
    // Nothing of the track shows in the sky above the horizon.
    EXPECT_EQ(shot.Count(0, 0, 540, 60, road) + shot.Count(0, 0, 540, 60, rail), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
