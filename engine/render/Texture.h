#pragma once
#include <cstdint>
#include <vector>

namespace Engine {

// Alpha8: one coverage byte a pixel (glyph atlases). RGBA8: four bytes a pixel.
enum class TextureFormat { Alpha8, RGBA8 };

// Pixels in memory, rows from the top; the graphics device uploads them when first drawn and again
// after every change.
class Texture {
public:
    Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureFormat format() const { return m_Format; }
    const std::vector<uint8_t>& pixels() const { return m_Pixels; }
    uint64_t id() const { return m_Id; }
    uint32_t version() const { return m_Version; }
    void SetPixels(std::vector<uint8_t> pixels);
    // Smooth pictures such as soft sprites look the same from the nearest mip level alone, which
    // costs a software rasteriser half the texture reads of blending two levels.
    bool blendMipmaps() const { return m_BlendMipmaps; }
    void SetBlendMipmaps(bool blend) { m_BlendMipmaps = blend; }

private:
    int m_Width, m_Height;
    TextureFormat m_Format;
    std::vector<uint8_t> m_Pixels;
    uint64_t m_Id;
    uint32_t m_Version = 1;
    bool m_BlendMipmaps = true;
};

}  // namespace Engine
