#include "tests/harness/Picture.h"
#include <cstdlib>
#include <fstream>
#include <sstream>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace Test {

std::ostream& operator<<(std::ostream& os, Rgb c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Picture::Picture(const std::string& path) { m_Pixels = stbi_load(path.c_str(), &m_Width, &m_Height, nullptr, 3); }

Picture::~Picture() { stbi_image_free(m_Pixels); }

Rgb Picture::Pixel(int x, int y) const {
    const unsigned char* p = m_Pixels + (y * m_Width + x) * 3;
    return {p[0], p[1], p[2]};
}

Rgb Picture::At(int x, int y) const {
    int sum[3] = {0, 0, 0};
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const Rgb p = Pixel(x + dx, y + dy);
            sum[0] += p.r;
            sum[1] += p.g;
            sum[2] += p.b;
        }
    return {sum[0] / 25, sum[1] / 25, sum[2] / 25};
}

int Picture::CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const {
    return Count(x0, y0, x1, y1, [&](Rgb p) { return Near(p, colour, tolerance); });
}

std::string VirtualDisplayLock() { return (std::filesystem::temp_directory_path() / "volleyrun-xvfb.lock").string(); }

bool CanShootPictures() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

namespace {
// Runs the program with `arguments` and a screenshot of game time `seconds` into `dir`/shot.png.
bool Shoot(const std::string& arguments, double seconds, const std::filesystem::path& dir, std::string& log) {
    std::filesystem::create_directories(dir);
    const auto png = dir / "shot.png";
    const auto logFile = dir / "log.txt";
    // The system's GL and D-Bus libraries keep a few allocations until exit; they are not ours.
    // xvfb-run -a picks its display number racily, so pictures taken by parallel tests queue on a lock.
    // One seed: particles and the game's random draws must not change the picture from run to run.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 flock '" + VirtualDisplayLock() + "' xvfb-run -a '" +
                                std::string(VR_PROGRAM) + "' " + arguments + " --screenshot '" + png.string() +
                                "' --at-seconds " + std::to_string(seconds) + " --seed 1 --log-level warning --data-dir '" +
                                dir.string() + "' > '" + logFile.string() + "' 2>&1";
    const bool ok = std::system(command.c_str()) == 0;
    std::ifstream in(logFile);
    std::stringstream s;
    s << in.rdbuf();
    log = s.str();
    return ok;
}
}  // namespace

bool ShootScene(const std::string& scene, double seconds, const std::filesystem::path& dir, std::string& log) {
    return Shoot("--scene " + scene, seconds, dir, log);
}

bool ShootGame(const std::string& inputScript, double seconds, const std::filesystem::path& dir, std::string& log) {
    std::filesystem::create_directories(dir);
    const auto script = dir / "input.json";
    std::ofstream(script) << inputScript;
    return Shoot("--input-script '" + script.string() + "'", seconds, dir, log);
}

}  // namespace Test
