// Plays the first level in a real window under Xvfb with software OpenGL and looks at its first row of gates.
#include "tests/harness/Picture.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace TrackTest {
namespace {

using ::Test::Rgb;

// The preset's good green on a lit frame.
bool Good(Rgb c) { return c.g > 140 && c.g > c.r + 60 && c.g > c.b + 60; }
// The see-through blue panel over the pale road.
bool Panel(Rgb c) { return c.b > 150 && c.b > c.r + 50 && c.b > c.g + 25; }

TEST(GatePicture, TheFirstRowStandsAheadInGreenFramesOverBluePanels) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the gate picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-gates-" + std::to_string(getpid()));
    // Taps on the play button every half second: a slow machine may bring it up late. However late
    // play starts within that, at 8 s the runner has not reached the row 60 units in.
    std::string taps;
    for (int i = 0; i < 9; ++i) taps += (i ? ", " : "") + ("{\"t\": " + std::to_string(1 + 0.5 * i) + R"(, "tap": [540, 1450]})");
    std::string log;
    ASSERT_TRUE(::Test::ShootGame("[" + taps + "]", 8, dir, log)) << log;
    ::Test::Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;

    // Both gates of the row: good values, good increases, framed in green on either side of the road.
    EXPECT_GT(picture.Count(0, 150, 270, 700, Good), 300);
    EXPECT_GT(picture.Count(270, 150, 540, 700, Good), 300);
    EXPECT_GT(picture.Count(0, 150, 540, 700, Panel), 3000);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace TrackTest
