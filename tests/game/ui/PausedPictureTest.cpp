// A window run paused by its input script still reaches the time of its picture, which shows the
// paused overlay over the still game.
#include "tests/harness/Picture.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace PausedScreenTest {
namespace {

using ::Test::Rgb;

bool White(Rgb c) { return c.r > 225 && c.g > 225 && c.b > 225; }
bool Dimmed(Rgb c) { return c.r < 90 && c.g < 100 && c.b < 120; }

TEST(PausedPicture, AScriptedEscPausesTheRunAndItsPictureShowsTheOverlay) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the paused picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-paused-" + std::to_string(getpid()));
    std::string log;
    ASSERT_TRUE(::Test::ShootGame(R"([{"t": 1.0, "tap": {"text": "TAP TO PLAY"}}, {"t": 2.0, "key": "Escape"}])", 3,
                                  dir, log))
        << log;
    const ::Test::Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;
    const int w = picture.width(), h = picture.height();
    EXPECT_TRUE(Dimmed(picture.At(w / 10, h / 6))) << "the sky under the cover: " << picture.At(w / 10, h / 6);
    // "PAUSED" across the middle of the screen.
    const auto title = picture.Find(w / 8, h * 2 / 5, w * 7 / 8, h / 2, White);
    EXPECT_GT(title.count, 800);
    EXPECT_GT(title.x1 - title.x0, w / 3);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace PausedScreenTest
