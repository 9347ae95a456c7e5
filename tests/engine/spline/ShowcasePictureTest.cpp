// Renders the spline showcase in a real window under Xvfb with software OpenGL and looks at the picture.
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Pixel {
    int r, g, b;
};

// The pixels of rows y0..y1 that pass `test`.
int CountPixels(const unsigned char* rgb, int width, int y0, int y1, const std::function<bool(Pixel)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = rgb + (y * width + x) * 3;
            n += test({p[0], p[1], p[2]});
        }
    return n;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SplineShowcasePicture, ShowsTheRoadItsRailsAndTheRider) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed, so the spline showcase picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-spline-showcase-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "shot.png";
    const auto log = dir / "log.txt";
    // The system's GL and D-Bus libraries keep a few allocations until exit; they are not ours.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + std::string(VR_PROGRAM) +
                                "' --scene SplineShowcase --screenshot '" + png.string() +
                                "' --at-seconds 2 --log-level warning --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(log);
    int width = 0, height = 0;
    unsigned char* rgb = stbi_load(png.string().c_str(), &width, &height, nullptr, 3);
    ASSERT_NE(rgb, nullptr) << ReadText(log);
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);

    const auto road = [](Pixel p) { return p.r > 55 && p.r < 140 && std::abs(p.r - p.g) < 15 && p.b > p.r + 5 && p.b < p.r + 40; };
    const auto rail = [](Pixel p) { return p.r > 170 && p.g > 120 && p.b < 90; };
    const auto rider = [](Pixel p) { return p.r > 150 && p.g < 90 && p.b > 50 && p.b < 160; };
    // The road fills the lower middle, a rail runs up each side, and the rider is somewhere on the road.
    EXPECT_GT(CountPixels(rgb, width, 600, 900, road), 30000);
    EXPECT_GT(CountPixels(rgb, width, 600, 900, rail), 2000);
    EXPECT_GT(CountPixels(rgb, width, 150, 900, rider), 150);
    // Nothing of the track shows in the sky above the horizon.
    EXPECT_EQ(CountPixels(rgb, width, 0, 60, road) + CountPixels(rgb, width, 0, 60, rail), 0);
    stbi_image_free(rgb);
    std::filesystem::remove_all(dir);
}

}  // namespace
