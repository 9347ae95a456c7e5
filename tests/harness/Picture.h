#pragma once
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>

namespace Test {

struct Rgb {
    int r, g, b;
};
std::ostream& operator<<(std::ostream& os, Rgb c);
bool Near(Rgb a, Rgb b, int tolerance);

// A PNG read as RGB rows from the top.
class Picture {
public:
    explicit Picture(const std::string& path);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    bool loaded() const { return m_Pixels != nullptr; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // The mean of the 5 x 5 pixels around (x, y).
    Rgb At(int x, int y) const;
    // Pixels of the rectangle within `tolerance` of `colour` on every channel.
    int CountNear(int x0, int y0, int x1, int y1, Rgb colour, int tolerance) const;
    // The pixels of a rectangle that pass a test, and the box around them.
    struct Blob {
        int count = 0, x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
        int centreX() const { return (x0 + x1) / 2; }
    };
    template <class Test>
    Blob Find(int x0, int y0, int x1, int y1, Test test) const {
        Blob b;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(Pixel(x, y))) {
                    ++b.count;
                    b.x0 = std::min(b.x0, x);
                    b.y0 = std::min(b.y0, y);
                    b.x1 = std::max(b.x1, x);
                    b.y1 = std::max(b.y1, y);
                }
        return b;
    }
    // The pixel at (x, y), unblurred.
    Rgb Pixel(int x, int y) const;
    // Pixels of the rectangle that pass `test`.
    template <class Test>
    int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(Pixel(x, y))) ++n;
        return n;
    }

private:
    unsigned char* m_Pixels = nullptr;
    int m_Width = 0, m_Height = 0;
};

// The file every virtual display of the tests is taken under, one at a time.
std::string VirtualDisplayLock();

// Whether xvfb-run is there to give the program a window.
bool CanShootPictures();

// Runs the game in a window under Xvfb with software OpenGL and writes the frame at game time
// `seconds` of `scene` to `dir`/shot.png; false with the program's output in `log` when it fails.
bool ShootScene(const std::string& scene, double seconds, const std::filesystem::path& dir, std::string& log);
// The same for the whole game from its boot scene, played by the JSON `inputScript`.
bool ShootGame(const std::string& inputScript, double seconds, const std::filesystem::path& dir, std::string& log);

}  // namespace Test
