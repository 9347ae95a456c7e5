#pragma once
#include "engine/core/Math.h"
#include "engine/render/FontFace.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct OverlayVertex {
    Vec2 position;  // screen pixels, y down
    Vec2 uv;
    Color color;
};

// Quads in a row that share a texture; without one they are plain colour.
struct OverlayRun {
    std::shared_ptr<const Texture> texture;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

// One frame's screen-space drawing, four vertices a quad in the order the quads were given.
struct OverlayList {
    std::vector<OverlayVertex> vertices;
    std::vector<OverlayRun> runs;
    void Clear();
    size_t quadCount() const { return vertices.size() / 4; }
    // Quads laid out as Overlay::DrawQuad takes them, four corners each, all with one texture.
    void AddQuads(const OverlayVertex* corners, size_t quads, const std::shared_ptr<const Texture>& texture);
    // Another list's quads over this one's.
    void Append(const OverlayList& other);
};

// Drawing over every camera's picture, for the interface. Coordinates are pixels of
// Screen::size(), y down; later quads cover earlier ones. Submit before the render module's
// Render phase (in Update, LateUpdate or a module ordered before it); each frame starts empty.
namespace Overlay {
// Corners top-left, top-right, bottom-right, bottom-left, so a quad may be turned or skewed.
void DrawQuad(const std::array<OverlayVertex, 4>& corners, const std::shared_ptr<const Texture>& texture = nullptr);
// Quads laid out as DrawQuad takes them, four corners each, all with one texture.
void DrawQuads(const std::vector<OverlayVertex>& corners, const std::shared_ptr<const Texture>& texture);
void DrawRect(Vec2 min, Vec2 max, Color color);
// uvMin is the texture point at the rectangle's top-left corner (texture rows run from the top).
void DrawImage(Vec2 min, Vec2 max, const std::shared_ptr<const Texture>& texture, Color tint = Color::White(),
               Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});
// The first line's ascender at position.y; position.x is where lines start, centre or end.
void DrawText(const FontFace& font, std::string_view text, Vec2 position, float size, Color color,
              TextAlignment alignment = TextAlignment::Left);

// Engine side: this frame's list.
OverlayList& Current();
}  // namespace Overlay

}  // namespace Engine
