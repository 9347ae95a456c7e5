/*
 * Builds image shapes by pairing positions in the rect with texture points of the whole sprite.
 * Positions grow upwards while v grows downwards, so the builders flip v as they go. BuildFilled
 * clamps the amount and drops an empty fill before choosing a builder, so BuildLinear and
 * BuildRadial can count on an amount above 0 and at most 1.
 */
#include "engine/ui/ImageMesh.h"
#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// A point of the rect given in [-1, 1] coordinates, and its texture point (v grows downwards).
Vec2 RectPoint(const Rect& r, Vec2 n) { return r.center() + n * r.size() * 0.5f; }
// The bottom left (-1, -1) maps to (0, 1), the top right (1, 1) to (1, 0).
Vec2 RectUV(Vec2 n) { return {(n.x + 1) * 0.5f, 1 - (n.y + 1) * 0.5f}; }

// Where a ray from the centre at `degrees` leaves the [-1, 1] square.
Vec2 SquareEdge(float degrees) {
    const Vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    // Dividing by the larger component stretches the unit vector until one coordinate is 1 or -1:
    // 45 degrees gives (1, 1). One component is at least about 0.7, so the divisor cannot be zero.
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

// Crops the texture by the same fraction as the rect, so the sprite is uncovered rather than
// squeezed.
void BuildLinear(UIMesh& mesh, const Rect& r, bool horizontal, bool fromFar, float amount) {
    Rect part = r, uv{0, 0, 1, 1};
    if (horizontal) {
        part.width = r.width * amount;
        uv.width = amount;
        if (fromFar) {
            // The right edge stays put: a 200-wide rect at x 0 with amount 0.25 gets x 150, width
            // 50 and u from 0.75 to 1.
            part.x = r.x + r.width - part.width;
            uv.x = 1 - amount;
        }
    } else {
        // With v growing downwards, a fill from the bottom starts its v at 1 - amount, while one
        // from the top keeps v at 0.
        part.height = r.height * amount;
        uv.height = amount;
        if (fromFar) part.y = r.y + r.height - part.height;
        else uv.y = 1 - amount;
    }
    mesh.AddRect(part, uv);
}

void BuildRadial(UIMesh& mesh, const Rect& r, int origin, float amount, bool clockwise) {
    // Angles run anticlockwise from the right, so -90 is the bottom.
    static constexpr float kStart[4] = {-90, 0, 90, 180};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 360.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    // Offsets along the sweep where it passes a corner of the square (corners sit at 45 + k 90 degrees).
    const float k = clockwise ? std::floor((start - 45) / 90) : std::ceil((start - 45) / 90);
    // From the bottom (-90) going clockwise, k is floor(-1.5) = -2, the corner lies at -135 and
    // its offset is 45.
    float corner = std::abs(k * 90 + 45 - start);
    if (corner == 0) corner = 90;

    std::vector<float> offsets{0};
    // Triangles have straight outer edges, so the sweep is split at corners to follow the square.
    // Half a turn from the bottom gives offsets 0, 45, 135, 180, hence three triangles.
    for (; corner < sweep; corner += 90) offsets.push_back(corner);
    offsets.push_back(sweep);
    const Vec2 c = r.center();
    const Vec2 cuv = RectUV({0, 0});
    for (size_t i = 0; i + 1 < offsets.size(); ++i) {
        const Vec2 a = SquareEdge(start + dir * offsets[i]);
        const Vec2 b = SquareEdge(start + dir * offsets[i + 1]);
        mesh.AddTriangle({c, RectPoint(r, a), RectPoint(r, b)}, {cuv, RectUV(a), RectUV(b)});
    }
}
}  // namespace

void BuildSimple(UIMesh& mesh, const Rect& rect) { mesh.AddRect(rect, {0, 0, 1, 1}); }

void BuildSliced(UIMesh& mesh, const Rect& r, Vec4 border, Vec4 uvBorder) {
    // Borders wider than the rect shrink together so the edges meet.
    const float sx = border.x + border.z > r.width ? r.width / (border.x + border.z) : 1.0f;
    const float sy = border.y + border.w > r.height ? r.height / (border.y + border.w) : 1.0f;
    const float xs[4] = {r.x, r.x + border.x * sx, r.x + r.width - border.z * sx, r.x + r.width};
    const float ys[4] = {r.y, r.y + border.y * sy, r.y + r.height - border.w * sy, r.y + r.height};
    // Texture borders are not scaled by sx and sy, so a shrunken border still shows all of its
    // part of the sprite.
    const float us[4] = {0, uvBorder.x, 1 - uvBorder.z, 1};
    const float vs[4] = {1, 1 - uvBorder.y, uvBorder.w, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            // A zero border, or borders that use up the whole rect, leave cells with no area.
            if (cell.width <= 0 || cell.height <= 0) continue;
            // The upper edge has the smaller v, so the texture rect starts at vs[row + 1] and its
            // height stays positive.
            mesh.AddRect(cell, {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]});
        }
    }
}

void BuildFilled(UIMesh& mesh, const Rect& rect, FillMethod method, int origin, float amount, bool clockwise) {
    amount = Clamp01(amount);
    if (amount <= 0) return;
    switch (method) {
        case FillMethod::Horizontal: return BuildLinear(mesh, rect, true, origin == 1, amount);
        case FillMethod::Vertical: return BuildLinear(mesh, rect, false, origin == 1, amount);
        case FillMethod::Radial360: return BuildRadial(mesh, rect, origin, amount, clockwise);
    }
}

Rect FitAspect(const Rect& r, Vec2 spriteSize, Vec2 pivot) {
    // The ratios below need positive sizes; otherwise the rect is returned as it came.
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    Rect out = r;
    // A square sprite in a 200 x 100 rect: 2 > 1, so the width becomes 100 and a pivot of 0.5
    // moves x by 50.
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x = r.x + (r.width - out.width) * pivot.x;
    } else {
        out.height = r.width / aspect;
        out.y = r.y + (r.height - out.height) * pivot.y;
    }
    return out;
}

}  // namespace Engine
