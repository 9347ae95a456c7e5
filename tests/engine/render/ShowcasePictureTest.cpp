// Renders the showcase in a real window under Xvfb with software OpenGL and checks the picture.
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

struct Rgb {
    int r, g, b;
};

class Picture {
public:
    explicit Picture(const std::string& path) { m_Pixels = stbi_load(path.c_str(), &m_Width, &m_Height, nullptr, 3); }
    ~Picture() { stbi_image_free(m_Pixels); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return m_Pixels != nullptr; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // The mean of the 5 x 5 pixels around (x, y).
    Rgb At(int x, int y) const {
        int sum[3] = {0, 0, 0};
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                for (int c = 0; c < 3; ++c) sum[c] += m_Pixels[((y + dy) * m_Width + (x + dx)) * 3 + c];
        return {sum[0] / 25, sum[1] / 25, sum[2] / 25};
    }
    int CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = m_Pixels + (y * m_Width + x) * 3;
                if (std::abs(p[0] - colour.r) <= tolerance && std::abs(p[1] - colour.g) <= tolerance &&
                    std::abs(p[2] - colour.b) <= tolerance)
                    ++n;
            }
        return n;
    }

private:
    unsigned char* m_Pixels = nullptr;
    int m_Width = 0, m_Height = 0;
};

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ShowcasePicture, ShowsTheObjectsFogSkyAndLabel) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed, so the showcase picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-showcase-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "shot.png";
    const auto log = dir / "log.txt";
    // The system's GL and D-Bus libraries keep a few allocations until exit; they are not ours.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + std::string(VR_PROGRAM) +
                                "' --scene EngineShowcase --screenshot '" + png.string() +
                                "' --at-seconds 1 --log-level warning --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(log);
    Picture picture(png.string());
    ASSERT_TRUE(picture.loaded()) << ReadText(log);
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
