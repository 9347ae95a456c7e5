/*
 * Builds a graphic's quads and turns them into coloured overlay vertices on the screen. Each
 * corner goes through the world matrix to window pixels; the quad is then dropped, passed on
 * whole, or cut to the clip rect and rebuilt from the polygon that remains. Output is in groups of
 * four vertices, which is what lets DrawUIMesh count quads by dividing.
 */
#include "engine/ui/UIMesh.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void UIMesh::AddRect(const Rect& r, const Rect& uv) {
    // Top-left, top-right, bottom-right, bottom-left, as the overlay takes them.
    quads.push_back({{Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y},
                      Vec2{r.x, r.y}},
                     {Vec2{uv.x, uv.y}, Vec2{uv.x + uv.width, uv.y}, Vec2{uv.x + uv.width, uv.y + uv.height},
                      Vec2{uv.x, uv.y + uv.height}}});
}

void UIMesh::AddTriangle(const std::array<Vec2, 3>& p, const std::array<Vec2, 3>& uv) {
    // Repeating the third corner gives the quad a second half without area, so triangles share the
    // quad path.
    quads.push_back({{p[0], p[1], p[2], p[2]}, {uv[0], uv[1], uv[2], uv[2]}});
}

namespace {
struct ClipVertex {
    Vec2 position;
    Vec2 uv;
};

// Sutherland-Hodgman against one side of the clip rect: keeps points where `inside` >= 0.
template <class Inside>
size_t ClipAgainst(const ClipVertex* in, size_t count, ClipVertex* out, Inside inside) {
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % count];
        const float da = inside(a.position), db = inside(b.position);
        if (da >= 0) out[n++] = a;
        if ((da >= 0) != (db >= 0)) {
            // The signs differ here, so the divisor is not zero. Distances 3 and -1 give t = 0.75,
            // and position and texture coordinate are cut at the same fraction.
            const float t = da / (da - db);
            out[n++] = {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
        }
    }
    return n;
}

void EmitQuad(const ClipVertex& a, const ClipVertex& b, const ClipVertex& c, const ClipVertex& d, Color color,
              std::vector<OverlayVertex>& out) {
    out.push_back({a.position, a.uv, color});
    out.push_back({b.position, b.uv, color});
    out.push_back({c.position, c.uv, color});
    out.push_back({d.position, d.uv, color});
}

// A convex polygon of at most 8 corners as a fan of quads.
void EmitFan(const ClipVertex* v, size_t count, Color color, std::vector<OverlayVertex>& out) {
    // Each step covers two triangles, and an odd corner count repeats the last corner: five
    // corners give (0, 1, 2, 3) and (0, 3, 4, 4).
    for (size_t i = 1; i + 1 < count; i += 2) EmitQuad(v[0], v[i], v[i + 1], v[std::min(i + 2, count - 1)], color, out);
}

void EmitClipped(const ClipVertex (&quad)[4], const Rect& clip, Color color, std::vector<OverlayVertex>& out) {
    // Each of the four sides can add one corner to a convex polygon, so 4 grows to at most 8. The
    // two buffers take turns as input and output.
    ClipVertex a[8], b[8];
    size_t n = ClipAgainst(quad, 4, a, [&](Vec2 p) { return p.x - clip.x; });
    n = ClipAgainst(a, n, b, [&](Vec2 p) { return clip.x + clip.width - p.x; });
    n = ClipAgainst(b, n, a, [&](Vec2 p) { return p.y - clip.y; });
    n = ClipAgainst(a, n, b, [&](Vec2 p) { return clip.y + clip.height - p.y; });
    if (n >= 3) EmitFan(b, n, color, out);
}
}  // namespace

void DrawUIMesh(const UIMesh& mesh, const Mat4& world, Color color, const std::shared_ptr<const Texture>& texture,
                const Rect* clip, OverlayList& out) {
    // Shared by all calls to keep its capacity between them, so two threads must not draw at once.
    static std::vector<OverlayVertex> placed;
    placed.clear();
    PlaceUIMesh(mesh, world, color, clip, placed);
    out.AddQuads(placed.data(), placed.size() / 4, texture);
}

void PlaceUIMesh(const UIMesh& mesh, const Mat4& world, Color color, const Rect* clip, std::vector<OverlayVertex>& out) {
    for (const UIMesh::Quad& q : mesh.quads) {
        ClipVertex v[4];
        // This is the plain four-corner array from UIRect.h, not UIMesh::Quad, which also holds
        // texture coordinates.
        Quad screen;
        for (size_t i = 0; i < 4; ++i) {
            v[i] = {WorldToScreen(Vec2(world * Vec4(q.position[i], 0, 1))), q.uv[i]};
            screen[i] = v[i].position;
        }
        if (clip) {
            const Rect bounds = BoundsOf(screen);
            if (!bounds.Overlaps(*clip)) continue;
            // An intersection equal to the bounds means the quad lies wholly inside the clip and
            // needs no cutting.
            if (bounds.Intersect(*clip) != bounds) {
                EmitClipped(v, *clip, color, out);
                continue;
            }
        }
        EmitQuad(v[0], v[1], v[2], v[3], color, out);
    }
}

}  // namespace Engine
