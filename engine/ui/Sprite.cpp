/*
 * Holds an image that comes either from a file or from a shape described by numbers. Loading
 * checks that exactly one source is named; a file is read at once, while a shape only has its
 * border worked out and is rasterized on the first call to texture(). The size of a shape comes
 * from its description, so asking for it does not trigger the drawing. Pixels are produced by
 * measuring each pixel centre's distance to the shape's edge and turning that into alpha.
 */
#include "engine/ui/Sprite.h"
#include "engine/core/ContentError.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextureFile.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Engine {

VR_REGISTER_ASSET(Sprite);

void Sprite::Reflect(Reflector& r) {
    r.Field("file", m_File);
    r.Field("shape", m_Spec.shape);
    r.Field("size", m_Spec.size);
    r.Field("color", m_Spec.color);
    r.Field("cornerRadius", m_Spec.cornerRadius);
    r.Field("thickness", m_Spec.thickness);
    r.Field("border", m_Border);
}

void Sprite::OnLoaded() {
    const std::string asset = "assets/" + path() + ".json";
    // The two tests are equal both when neither source is named and when both are, so one
    // comparison rejects either mistake.
    if (m_File.empty() == (m_Spec.shape == SpriteShape::None))
        throw ContentError(asset, "", m_File.empty() ? "shape" : "file", "a sprite names either a file or a shape");
    if (m_File.empty()) {
        if (m_Spec.size.x < 1 || m_Spec.size.y < 1)
            throw ContentError(asset, "", "size", "a generated sprite needs a size of at least 1 x 1 pixels");
        TakeShape();
        return;
    }
    try {
        LoadFile();
    } catch (const std::runtime_error& e) {
        // Rethrown so that the error names the asset and its field as well as the reader's
        // message.
        throw ContentError(asset, "", "file", e.what());
    }
}

std::unique_ptr<Sprite> Sprite::FromShape(const SpriteShapeSpec& spec) {
    auto sprite = std::make_unique<Sprite>();
    sprite->m_Spec = spec;
    sprite->TakeShape();
    return sprite;
}

namespace {
// The pixel size a shape is drawn at.
std::pair<int, int> ShapePixels(const SpriteShapeSpec& spec) {
    // texture() and size() both round here, so the reported size matches the drawn one: 63.6 gives
    // 64 in each.
    return {static_cast<int>(std::lround(spec.size.x)), static_cast<int>(std::lround(spec.size.y))};
}
}  // namespace

const std::shared_ptr<const Texture>& Sprite::texture() const {
    // File sprites have shape None and pass straight through with the texture set by LoadFile. The
    // member is mutable so that this const getter can fill it.
    if (!m_Texture && m_Spec.shape != SpriteShape::None) {
        const auto [w, h] = ShapePixels(m_Spec);
        m_Texture = std::make_shared<const Texture>(w, h, TextureFormat::RGBA8, RasterizeShape(m_Spec, w, h));
    }
    return m_Texture;
}

Vec2 Sprite::size() const {
    if (m_File.empty() && m_Spec.shape != SpriteShape::None) {
        const auto [w, h] = ShapePixels(m_Spec);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    return m_Texture ? Vec2(static_cast<float>(m_Texture->width()), static_cast<float>(m_Texture->height())) : Vec2(0);
}

void Sprite::LoadFile() { m_Texture = Render::ReadSpriteFile(m_File); }

void Sprite::TakeShape() {
    // Drops any earlier pixels so that the next texture() call draws the current description.
    m_Texture.reset();
    if (m_Spec.shape == SpriteShape::RoundedBox) {
        // Limits the radius to half the shorter side so opposite borders cannot overlap: 24 on a
        // 40 x 30 box becomes 15.
        const float r = std::min(m_Spec.cornerRadius, std::min(m_Spec.size.x, m_Spec.size.y) * 0.5f);
        m_Border = {r, r, r, r};
    }
}

namespace {
// Signed distance from a pixel centre to the shape's edge, negative inside.
float ShapeDistance(const SpriteShapeSpec& spec, Vec2 p, Vec2 half) {
    const float radius = std::min(half.x, half.y);
    switch (spec.shape) {
        case SpriteShape::Circle: return glm::length(p) - radius;
        // Measures from the middle of the band. With radius 64 and thickness 16 that is 56, so a
        // point 60 from the centre gives |60 - 56| - 8 = -4, inside.
        case SpriteShape::Ring: return std::abs(glm::length(p) - (radius - spec.thickness * 0.5f)) - spec.thickness * 0.5f;
        case SpriteShape::RoundedBox: {
            const float r = std::clamp(spec.cornerRadius, 0.0f, radius);
            // q is the offset from the centre of the nearest corner arc. For half (50, 30), r = 10
            // and p = (50, 0), q is (10, -20) and the result is 10 + 0 - 10 = 0, on the edge.
            const Vec2 q = glm::abs(p) - half + Vec2(r);
            return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
        }
        case SpriteShape::None: break;
    }
    return 1;
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }
}  // namespace

std::vector<uint8_t> RasterizeShape(const SpriteShapeSpec& spec, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    const Vec2 half{width * 0.5f, height * 0.5f};
    uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            const Vec2 p{x + 0.5f - half.x, y + 0.5f - half.y};
            // Spreads the edge over one pixel: a distance of -0.5 or less is opaque, 0 is half
            // covered, and 0.5 or more is clear.
            const float coverage = Clamp01(0.5f - ShapeDistance(spec, p, half));
            out[0] = Byte(spec.color.r);
            out[1] = Byte(spec.color.g);
            out[2] = Byte(spec.color.b);
            // Only alpha carries the coverage; the colour stays whole even in clear pixels, so
            // filtering does not darken the edge.
            out[3] = Byte(spec.color.a * coverage);
        }
    }
    return pixels;
}

}  // namespace Engine
