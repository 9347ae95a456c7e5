// Plays the first level in a real window under Xvfb with software OpenGL and looks at the picture.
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

namespace RunnerTest {
namespace {

struct Rgb {
    int r, g, b;
};

// The pixels of one screenshot and the box around those that pass a test.
class Picture {
public:
    explicit Picture(const std::string& path) { m_Pixels = stbi_load(path.c_str(), &m_Width, &m_Height, nullptr, 3); }
    ~Picture() { stbi_image_free(m_Pixels); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return m_Pixels != nullptr; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    Rgb At(int x, int y) const {
        const unsigned char* p = m_Pixels + (y * m_Width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    struct Blob {
        int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        int centreX() const { return (x0 + x1) / 2; }
    };
    Blob Find(int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& is) const {
        Blob b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (is(At(x, y))) {
                    ++b.count;
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }

private:
    unsigned char* m_Pixels = nullptr;
    int m_Width = 0, m_Height = 0;
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Shirt(Rgb c) { return c.b > 170 && c.b > c.r + 110 && c.g > c.r + 40; }
bool Cap(Rgb c) { return c.r > 190 && c.g > 60 && c.g < 170 && c.b < 90; }
bool Skin(Rgb c) { return c.r > 190 && c.g > 130 && c.g < 210 && c.b > 90 && c.b < 180 && c.r > c.b + 50; }
bool Hair(Rgb c) { return c.r < 120 && c.r > c.b + 15 && c.g < 90; }
bool Road(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 190; }

TEST(RunnerPicture, SecondsAfterTheTapTheRunnerRunsOnTheRoadSeenFromBehind) {
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed, so the level picture is not checked (./test installs xvfb)";
    const auto dir = std::filesystem::temp_directory_path() / ("vr-runner-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto png = dir / "shot.png", log = dir / "log.txt", script = dir / "tap.json";
    // Taps where the play button shows, every half second up to 5 s: a slow machine may bring it up
    // late, and a tap that misses it, or lands once the runner runs, changes nothing.
    std::string taps;
    for (int i = 0; i < 9; ++i) taps += (i ? ", " : "") + ("{\"t\": " + std::to_string(1 + 0.5 * i) + R"(, "tap": [540, 1450]})");
    std::ofstream(script) << "[" << taps << "]";
    // The system's GL and D-Bus libraries keep a few allocations until exit; they are not ours.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" + std::string(VR_PROGRAM) +
                                "' --screenshot '" + png.string() + "' --at-seconds 8 --input-script '" +
                                script.string() + "' --log-level warning --data-dir '" + dir.string() + "' > '" +
                                log.string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << ReadText(log);
    Picture picture(png.string());
    ASSERT_TRUE(picture.loaded()) << ReadText(log);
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
        EXPECT_TRUE(Road(picture.At(x, (shirt.y0 + shirt.y1) / 2))) << "road beside the runner at x " << x;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace RunnerTest
