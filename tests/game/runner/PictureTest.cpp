// Plays the first level in a real window under Xvfb with software OpenGL and looks at the picture.
#include "tests/harness/Picture.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace RunnerTest {
namespace {

using ::Test::Rgb;

bool Shirt(Rgb c) { return c.b > 170 && c.b > c.r + 110 && c.g > c.r + 40; }
bool Cap(Rgb c) { return c.r > 190 && c.g > 60 && c.g < 170 && c.b < 90; }
bool Skin(Rgb c) { return c.r > 190 && c.g > 130 && c.g < 210 && c.b > 90 && c.b < 180 && c.r > c.b + 50; }
bool Hair(Rgb c) { return c.r < 120 && c.r > c.b + 15 && c.g < 90; }
// The first level's slate-blue road, or one of its white lane stripes.
bool Road(Rgb c) {
    const bool slate = c.r > 90 && c.r < 190 && c.b > c.r + 30 && c.b > c.g + 15;
    return slate || (c.r > 200 && c.g > 200 && c.b > 200);
}

TEST(RunnerPicture, SecondsAfterTheTapTheRunnerRunsOnTheRoadSeenFromBehind) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the level picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-runner-" + std::to_string(getpid()));
    // Taps where the play button shows, every half second up to 5 s; a tap once the runner runs
    // changes nothing.
    std::string taps;
    for (int i = 0; i < 9; ++i) taps += (i ? ", " : "") + ("{\"t\": " + std::to_string(1 + 0.5 * i) + R"(, "tap": [540, 1450]})");
    std::string log;
    ASSERT_TRUE(::Test::ShootGame("[" + taps + "]", 8, dir, log)) << log;
    const ::Test::Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;
    ASSERT_EQ(picture.width(), 540);

    // The runner's shirt in the middle of the lower half, on the road, its back to the camera.
    const auto shirt = picture.Find(120, 420, 420, 800, Shirt);
    EXPECT_GT(shirt.count, 500);
    EXPECT_NEAR(shirt.centreX(), 270, 30);
    EXPECT_GT(shirt.y0, 450) << "the runner stands in the lower half";
    const auto cap = picture.Find(shirt.x0 - 20, shirt.y0 - 80, shirt.x1 + 20, shirt.y0, Cap);
    EXPECT_GT(cap.count, 60) << "the cap sits right above the shirt";
    // Between the cap and the shirt: the back of the head, hair rather than a face.
    const int headTop = cap.y0, headBottom = shirt.y0 + 4;
    const auto hair = picture.Find(shirt.x0, headTop, shirt.x1, headBottom, Hair);
    const auto face = picture.Find(shirt.x0, headTop, shirt.x1, headBottom, Skin);
    EXPECT_GT(hair.count, 2 * face.count + 20);
    for (int x : {shirt.x0 - 40, shirt.x1 + 40})
        EXPECT_TRUE(Road(picture.Pixel(x, (shirt.y0 + shirt.y1) / 2))) << "road beside the runner at x " << x;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace RunnerTest
