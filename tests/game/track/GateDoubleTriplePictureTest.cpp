// Plays the third level in a real window under Xvfb with software OpenGL and looks at the volley
// that follows its triple gate.
#include "tests/harness/Picture.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace TrackTest {
namespace {

using ::Test::Rgb;

// The glowing orange trail behind each bullet, over the road's sand.
bool Trail(Rgb c) { return c.r > 215 && c.r > c.b + 140; }

// Separate stretches of trail along one row.
int TrailsAcross(const ::Test::Picture& picture, int y, int x0, int x1) {
    int runs = 0;
    bool inside = false;
    for (int x = x0; x < x1; ++x) {
        const bool trail = Trail(picture.Pixel(x, y));
        if (trail && !inside) ++runs;
        inside = trail;
    }
    return runs;
}

TEST(GateDoubleTriplePicture, AfterTheTripleGateTheRunnerFiresThreeBulletsSideBySide) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the volley picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-triple-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The saved progress starts the game on the third level, whose triple gate stands 20 units in.
    std::ofstream(dir / "data.json") << R"({"m_CurrentLevelIndex": 2})";
    std::string taps;
    for (int i = 0; i < 5; ++i) taps += (i ? ", " : "") + ("{\"t\": " + std::to_string(1 + 0.5 * i) + R"(, "tap": [540, 1450]})");
    std::string log;
    ASSERT_TRUE(::Test::ShootGame("[" + taps + "]", 5.2, dir, log)) << log;
    ::Test::Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;

    // Just ahead of the runner's weapon the rows through the trails cross three of them, and none
    // crosses more.
    int most = 0;
    for (int y = 456; y < 504; y += 2) most = std::max(most, TrailsAcross(picture, y, 250, 330));
    EXPECT_EQ(most, 3);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace TrackTest
