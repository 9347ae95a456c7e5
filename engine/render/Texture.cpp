/*
 * Holds a texture's pixels in memory under a resource id, with a version that rises at each change
 * so that a copy elsewhere can tell it is stale.
 */
#include "engine/render/Texture.h"
#include "engine/render/GpuResource.h"
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
size_t ByteCount(int width, int height, TextureFormat format) {
    return static_cast<size_t>(width) * static_cast<size_t>(height) * (format == TextureFormat::RGBA8 ? 4u : 1u);
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, std::vector<uint8_t> pixels)
    : m_Width(width), m_Height(height), m_Format(format), m_Id(Render::NewResourceId()) {
    // Without this test -1 x -1 would wrap round to a count of one pixel and pass the size check.
    if (width <= 0 || height <= 0) throw std::invalid_argument("texture size must be positive");
    SetPixels(std::move(pixels));
}

Texture::~Texture() { Render::ReleaseResource(m_Id); }

void Texture::SetPixels(std::vector<uint8_t> pixels) {
    // Checked before anything is stored, so a wrong size leaves the old pixels and version in
    // place.
    if (pixels.size() != ByteCount(m_Width, m_Height, m_Format))
        throw std::invalid_argument("texture of " + std::to_string(m_Width) + " x " + std::to_string(m_Height) +
                                    " given " + std::to_string(pixels.size()) + " bytes");
    m_Pixels = std::move(pixels);
    ++m_Version;
}

}  // namespace Engine
