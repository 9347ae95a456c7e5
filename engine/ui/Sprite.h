#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/render/Texture.h"
#include <memory>
#include <string>

namespace Engine {

// Shapes a sprite can be drawn as by code, so icons need no drawing program.
enum class SpriteShape { None, Circle, RoundedBox, Ring };

// What a generated sprite looks like: its pixel size, colour and shape measures.
struct SpriteShapeSpec {
    SpriteShape shape = SpriteShape::Circle;
    Vec2 size{128, 128};
    Color color = Color::White();
    float cornerRadius = 24;  // rounded box
    float thickness = 16;     // ring
};

// An image for interface graphics: a PNG under content/sprites/, or a generated shape. The border
// (left, bottom, right, top, in pixels) is the part that keeps its size when a sliced image stretches;
// a rounded box's border is its corner radius.
//   assets/Icons/Coin.json:  {"type": "Sprite", "file": "coin.png"}
//   assets/Shapes/Dot.json:  {"type": "Sprite", "shape": "Circle", "size": [64, 64], "color": [1, 0.8, 0]}
class Sprite final : public Asset {
    VR_ASSET(Sprite)
public:
    void Reflect(Reflector& r) override;
    // Reads the file or takes the shape; a missing or unreadable file is a content error.
    void OnLoaded() override;

    static std::unique_ptr<Sprite> FromShape(const SpriteShapeSpec& spec);

    // A shape is drawn into its texture the first time the texture is asked for.
    const std::shared_ptr<const Texture>& texture() const;
    Vec2 size() const;
    Vec4 border() const { return m_Border; }

private:
    void LoadFile();
    void TakeShape();

    std::string m_File;
    SpriteShapeSpec m_Spec{SpriteShape::None};
    Vec4 m_Border{0, 0, 0, 0};
    mutable std::shared_ptr<const Texture> m_Texture;
};

// RGBA pixels, rows from the top, of a shape with smooth (one pixel) edges in the description's colour.
std::vector<uint8_t> RasterizeShape(const SpriteShapeSpec& spec, int width, int height);

}  // namespace Engine

VR_ENUM(Engine::SpriteShape, VR_ENUM_VALUE(None), VR_ENUM_VALUE(Circle), VR_ENUM_VALUE(RoundedBox),
        VR_ENUM_VALUE(Ring));
