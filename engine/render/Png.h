#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Render {

// RGBA rows from the top; false (with the reason logged) when the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace Engine::Render
