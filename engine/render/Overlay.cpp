/*
 * Collects textured quads as one vertex list, four corners each, plus runs of neighbouring quads
 * that share a texture. The rectangle, image and text helpers all end in AddQuads on one shared
 * list, which extends the last run or opens a new one. Only neighbouring runs merge, so quads stay
 * in the order of the calls, and alternating between textures costs a run each time.
 */
#include "engine/render/Overlay.h"

namespace Engine {

void OverlayList::Clear() {
    vertices.clear();
    runs.clear();
}

void OverlayList::AddQuads(const OverlayVertex* corners, size_t quads, const std::shared_ptr<const Texture>& texture) {
    if (quads == 0) return;
    // Counted before the insert, since a new run has to begin at the first quad added.
    const auto first = static_cast<uint32_t>(quadCount());
    vertices.insert(vertices.end(), corners, corners + quads * 4);
    // A new run starts with no quads; the next line counts them in, just as for a run that
    // continues.
    if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, first, 0});
    runs.back().quadCount += static_cast<uint32_t>(quads);
}

void OverlayList::Append(const OverlayList& other) {
    if (other.runs.empty()) return;
    const auto offset = static_cast<uint32_t>(quadCount());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    auto run = other.runs.begin();
    // When both lists meet at the same texture, the other's first run joins our last one, and the
    // increment keeps the loop from adding it twice.
    if (!runs.empty() && runs.back().texture == run->texture) runs.back().quadCount += (run++)->quadCount;
    // Run starts count from the beginning of their own list: with 5 quads already here, a run
    // starting at 2 now starts at 7.
    for (; run != other.runs.end(); ++run) runs.push_back({run->texture, run->firstQuad + offset, run->quadCount});
}

namespace Overlay {

OverlayList& Current() {
    static OverlayList list;
    return list;
}

void DrawQuad(const std::array<OverlayVertex, 4>& corners, const std::shared_ptr<const Texture>& texture) {
    Current().AddQuads(corners.data(), 1, texture);
}

void DrawQuads(const std::vector<OverlayVertex>& corners, const std::shared_ptr<const Texture>& texture) {
    // The integer division leaves out a trailing group of fewer than four corners.
    Current().AddQuads(corners.data(), corners.size() / 4, texture);
}

void DrawRect(Vec2 min, Vec2 max, Color color) {
    DrawQuad({{{min, {0, 0}, color}, {{max.x, min.y}, {1, 0}, color}, {max, {1, 1}, color}, {{min.x, max.y}, {0, 1}, color}}});
}

void DrawImage(Vec2 min, Vec2 max, const std::shared_ptr<const Texture>& texture, Color tint, Vec2 uvMin, Vec2 uvMax) {
    DrawQuad({{{min, uvMin, tint},
               {{max.x, min.y}, {uvMax.x, uvMin.y}, tint},
               {max, uvMax, tint},
               {{min.x, max.y}, {uvMin.x, uvMax.y}, tint}}},
             texture);
}

void DrawText(const FontFace& font, std::string_view text, Vec2 position, float size, Color color,
              TextAlignment alignment) {
    const TextLayout layout = LayoutText(font, text, size, alignment);
    for (const GlyphQuad& q : layout.quads) {
        // The layout's y runs up, the screen's down; the atlas rows run from the top.
        const Vec2 topLeft{position.x + q.min.x, position.y - q.max.y};
        // With position.y at 100, a glyph reaching from -2 to 10 in the layout covers 90 to 102 on
        // screen.
        const Vec2 bottomRight{position.x + q.max.x, position.y - q.min.y};
        // The vertical uv ends are swapped along with y, so the glyph's top edge still takes
        // uvMax.y and is not drawn upside down.
        DrawImage(topLeft, bottomRight, font.atlas(), color, {q.uvMin.x, q.uvMax.y}, {q.uvMax.x, q.uvMin.y});
    }
}

}  // namespace Overlay

}  // namespace Engine
