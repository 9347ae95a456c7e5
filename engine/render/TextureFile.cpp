/*
 * Loads a sprite PNG from the content folder as an RGBA8 texture, using a private copy of
 * stb_image built with its PNG decoder only.
 */
#include "engine/render/TextureFile.h"
#include "engine/content/ContentFiles.h"
#include <stdexcept>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace Engine::Render {

std::shared_ptr<const Texture> ReadSpriteFile(const std::string& file) {
    const std::string relative = "sprites/" + file;
    const std::string path = Content::ContentPath(relative);
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb_image convert to four channels whatever the PNG holds; `channels`
    // receives the file's own count and goes unread.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) throw std::runtime_error("cannot read " + relative + ": " + stbi_failure_reason());
    std::vector<uint8_t> pixels(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(data);
    return std::make_shared<const Texture>(w, h, TextureFormat::RGBA8, std::move(pixels));
}

}  // namespace Engine::Render
