#pragma once
#include "engine/core/Math.h"
#include "engine/render/Overlay.h"
#include "engine/ui/UIRect.h"
#include <array>
#include <memory>
#include <vector>

namespace Engine {

class Texture;

// Geometry of one graphic in its rect's space (y up), as convex quads; a triangle repeats its last
// corner. Texture coordinates (0, 0) are the texture's first (top) row, left.
struct UIMesh {
    struct Quad {
        std::array<Vec2, 4> position;
        std::array<Vec2, 4> uv;
    };
    std::vector<Quad> quads;

    void Clear() { quads.clear(); }
    // An axis-aligned quad and the matching part of the texture; uv.y grows downwards.
    void AddRect(const Rect& r, const Rect& uv);
    void AddTriangle(const std::array<Vec2, 3>& position, const std::array<Vec2, 3>& uv);
};

// Places a mesh on the screen through `world` as overlay quads, appended to `out`; with a clip
// (window pixels, y down) only the part inside it is kept.
void PlaceUIMesh(const UIMesh& mesh, const Mat4& world, Color color, const Rect* clip, std::vector<OverlayVertex>& out);
// The same, with one texture, added to `out`.
void DrawUIMesh(const UIMesh& mesh, const Mat4& world, Color color, const std::shared_ptr<const Texture>& texture,
                const Rect* clip, OverlayList& out);

}  // namespace Engine
