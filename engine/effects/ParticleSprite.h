#pragma once
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include <memory>

namespace Engine {

// A white disc whose alpha falls off smoothly from the centre to the rim, `size` pixels square.
std::shared_ptr<const Texture> MakeSoftRoundSprite(int size);

// What particle systems without a material draw with: the soft round sprite, unlit and blended.
const Material& DefaultParticleMaterial();

}  // namespace Engine
