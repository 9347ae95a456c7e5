// Renders the showcase in a real window under Xvfb with software OpenGL and checks the picture.
#include "tests/harness/Picture.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <unistd.h>

namespace {

using ::Test::Near;
using ::Test::Picture;
using ::Test::Rgb;

TEST(ShowcasePicture, ShowsTheObjectsFogSkyAndLabel) {
    if (!::Test::CanShootPictures())
        GTEST_SKIP() << "xvfb-run is not installed, so the showcase picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-showcase-" + std::to_string(getpid()));
    std::string log;
    ASSERT_TRUE(::Test::ShootScene("EngineShowcase", 1, dir, log)) << log;
    Picture picture((dir / "shot.png").string());
    ASSERT_TRUE(picture.loaded()) << log;
    ASSERT_EQ(picture.width(), 540);
    ASSERT_EQ(picture.height(), 960);

    // Sky: the gradient darkens upwards from the fog-coloured horizon.
    const Rgb top = picture.At(270, 8), horizon = picture.At(300, 380);
    EXPECT_GT(top.b, top.r + 40) << top;
    EXPECT_LT(top.r + top.g, horizon.r + horizon.g) << top << " " << horizon;
    // Fog: the far end of the ground fades into the fog colour.
    EXPECT_TRUE(Near(horizon, {199, 214, 235}, 12)) << horizon;
    // Objects: the unlit magenta quad keeps its colour; the lit twins share a material, one overridden.
    EXPECT_TRUE(Near(picture.At(330, 490), {230, 26, 204}, 10)) << picture.At(330, 490);
    const Rgb shared = picture.At(100, 640), overridden = picture.At(290, 650);
    EXPECT_TRUE(shared.g > shared.r + 60 && shared.b > shared.r + 60) << shared;
    EXPECT_TRUE(overridden.r > overridden.g + 60 && overridden.g > overridden.b + 60) << overridden;
    const Rgb sphere = picture.At(175, 560);
    EXPECT_TRUE(sphere.b > sphere.r + 80) << sphere;
    // The label: dark navy glyphs across the middle of the sky.
    EXPECT_GT(picture.CountNear(90, 190, 470, 240, {20, 31, 102}, 30), 1500);
    EXPECT_EQ(picture.CountNear(0, 0, 540, 150, {20, 31, 102}, 30), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
