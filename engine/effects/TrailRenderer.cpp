/*
 * Records where an object has been and turns the path into a flat ribbon mesh that faces the
 * camera. LateUpdate drops old points, then adds one if the object has moved far enough, which
 * keeps m_Points in order of age. CurrentMesh rebuilds the ribbon on each call, with the object's
 * present position as its head, so the ribbon keeps up between recorded points.
 */
#include "engine/effects/TrailRenderer.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Backend.h"
#include "engine/render/Camera.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("time", time);
    r.Field("minVertexDistance", minVertexDistance);
    r.Field("widthMultiplier", widthMultiplier);
    r.Field("widthCurve", widthCurve);
    r.Field("colorGradient", colorGradient);
    r.Field("emitting", emitting);
}

// A trail switched off and on again starts afresh instead of bridging the gap.
void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    m_Points.clear();
}

void TrailRenderer::Expire(double now) {
    // Relies on the points being oldest first: everything before the first living one is erased,
    // and if none lives, find_if returns the end and the list empties.
    const auto alive = std::find_if(m_Points.begin(), m_Points.end(),
                                    [&](const Point& p) { return now - p.time < time - kTimeEpsilon; });
    m_Points.erase(m_Points.begin(), alive);
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Runs before the emitting check, so a trail that has stopped emitting still shortens and
    // disappears.
    Expire(now);
    if (!emitting) return;
    const Vec3 at = transform()->position();
    if (m_Points.empty() || glm::distance(m_Points.back().position, at) >= minVertexDistance)
        m_Points.push_back({at, now});
}

// The result points to m_Mesh, which the next call overwrites. It is null without a window or a
// main camera.
const Mesh* TrailRenderer::CurrentMesh() {
    const Camera* camera = Camera::main();
    if (!Render::WindowBackend() || !camera) return nullptr;
    BuildRibbon(camera->transform()->position(), m_Mesh);
    return &m_Mesh;
}

void TrailRenderer::BuildRibbon(Vec3 eye, Mesh& out) const {
    out.Clear();
    std::vector<Vec3> line;
    line.reserve(m_Points.size() + 1);
    for (const Point& p : m_Points) line.push_back(p.position);
    const Vec3 head = transform()->position();
    // A head lying on the newest point is left out, as it would add a segment of no length.
    if (line.empty() || glm::distance(line.back(), head) > 1e-5f) line.push_back(head);
    if (line.size() < 2) return;
    // Lengths from the head, so width and colour stay put on the ribbon while it grows at its tail.
    std::vector<float> fromHead(line.size(), 0);
    // Walks from the head back to the tail. For points at 0, 1 and 3 on a line, with the head at
    // 3, the lengths are 3, 2 and 0, so u becomes 1, 0.67 and 0.
    for (size_t i = line.size() - 1; i-- > 0;) fromHead[i] = fromHead[i + 1] + glm::distance(line[i], line[i + 1]);
    const float total = std::max(fromHead.front(), 1e-6f);
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    const bool colored = !colorGradient.colorKeys.empty() || !colorGradient.alphaKeys.empty();
    std::vector<Vec3> vertices, normals;
    std::vector<Color> colors;
    std::vector<Vec2> uv;
    for (size_t i = 0; i < line.size(); ++i) {
        const float u = fromHead[i] / total;
        // Spans both neighbours for a smooth bend; the two ends use their single neighbour.
        const Vec3 tangent = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
        const Vec3 toEye = eye - line[i];
        Vec3 side = glm::cross(tangent, toEye);
        // The cross product vanishes when the ribbon runs straight at the eye, and normalizing it
        // would give NaN, so a fixed axis takes over.
        side = glm::length(side) > 1e-8f ? glm::normalize(side) : kRight;
        const float width = widthMultiplier * (widthCurve.keys.empty() ? 1.0f : widthCurve.Evaluate(u));
        for (float s : {-0.5f, 0.5f}) {
            // Points are kept in world space, while the mesh is in the object's space.
            vertices.push_back(Vec3(toLocal * Vec4(line[i] + side * (width * s), 1)));
            normals.push_back(glm::normalize(Vec3(toLocal * Vec4(toEye, 0))));
            colors.push_back(colored ? colorGradient.Evaluate(u) : Color::White());
            uv.push_back({u, s + 0.5f});
        }
    }
    std::vector<uint32_t> triangles;
    const Vec3 localEye(toLocal * Vec4(eye, 1));
    // Clockwise seen from the eye, whichever way the ribbon bends or twists.
    const auto facing = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        if (glm::dot(n, localEye - vertices[a]) >= 0) triangles.insert(triangles.end(), {a, b, c});
        else triangles.insert(triangles.end(), {a, c, b});
    };
    // Point i owns vertices 2i and 2i + 1, so two triangles fill the strip between it and the next
    // point.
    for (uint32_t i = 0; i + 1 < line.size(); ++i) {
        facing(2 * i, 2 * i + 1, 2 * i + 2);
        facing(2 * i + 1, 2 * i + 3, 2 * i + 2);
    }
    out.SetVertices(std::move(vertices));
    out.SetNormals(std::move(normals));
    out.SetColors(std::move(colors));
    out.SetUV(std::move(uv));
    out.SetTriangles(std::move(triangles));
}

}  // namespace Engine
