/*
 * Writes an RGBA image to disk as a PNG through stb, making missing parent folders first and
 * logging the outcome.
 */
#include "engine/render/Png.h"
#include "engine/core/Log.h"
#include <filesystem>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace Engine::Render {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure here only fills error. The write below decides the result and adds this message if
    // it fails too.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("cannot write " + path + (error ? ": " + error.message() : std::string()));
        return false;
    }
    Log::Info("screenshot " + path);
    return true;
}

}  // namespace Engine::Render
