#pragma once
#include "engine/render/Texture.h"
#include <memory>
#include <string>

namespace Engine::Render {

// An RGBA texture from a PNG under content/sprites/; a missing or unreadable file throws
// std::runtime_error naming it.
std::shared_ptr<const Texture> ReadSpriteFile(const std::string& file);

}  // namespace Engine::Render
