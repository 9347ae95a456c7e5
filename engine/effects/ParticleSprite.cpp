/*
 * Paints a soft white disc into a texture and wraps it in one shared material, built on first use
 * and kept for the rest of the run.
 */
#include "engine/effects/ParticleSprite.h"
#include <algorithm>
#include <cmath>

namespace Engine {

std::shared_ptr<const Texture> MakeSoftRoundSprite(int size) {
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 255);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The half pixel samples at pixel centres: at size 64, x = 0 gives -31.5 / 32 and x =
            // 63 gives 31.5 / 32, so the disc is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            // Corners lie further out than 1 and clamp to fully transparent.
            const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Smoothstep, so the disc has a bright core and no visible rim.
            const float alpha = edge * edge * (3 - 2 * edge);
            pixels[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<uint8_t>(std::lround(alpha * 255));
        }
    }
    auto sprite = std::make_shared<Texture>(size, size, TextureFormat::RGBA8, std::move(pixels));
    sprite->SetBlendMipmaps(false);
    return sprite;
}

const Material& DefaultParticleMaterial() {
    static Material material(ShaderKind::UnlitTransparent);
    // A static initializer runs once, so later calls reuse the sprite.
    static const bool textured = (material.SetTexture(MakeSoftRoundSprite(64)), true);
    (void)textured;
    return material;
}

}  // namespace Engine
