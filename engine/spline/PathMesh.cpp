/*
 * Turns a path and a cross-section into a triangle mesh for the MeshFilter on the same object.
 * Setters and Reflect only mark the mesh stale; LateUpdate also compares the path, its version and
 * the object's matrix with those of the last build, so several changes in a frame cost one
 * Rebuild. Rebuild samples the path at even distances, sets the section up at each sample in world
 * space, moves it into the object's space and joins neighbouring rings.
 */
#include "engine/spline/PathMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/SplinePath.h"
#include <algorithm>
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(PathMesh);

namespace {

// Cumulative length round the section, 0..1, for texture u.
std::vector<float> SectionU(const CrossSection& section) {
    std::vector<float> u(section.points.size(), 0.0f);
    for (size_t i = 1; i < u.size(); ++i)
        u[i] = u[i - 1] + glm::length(section.points[i].position - section.points[i - 1].position);
    // A section without length keeps u at 0 instead of dividing by zero. A closed square gets 0,
    // 0.25, 0.5, 0.75 and 1.
    if (!u.empty() && u.back() > 0)
        for (float& v : u) v /= u.back();
    return u;
}

}  // namespace

void PathMesh::Reflect(Reflector& r) {
    r.Field("m_Path", m_Path);
    r.Field("m_Section", m_Section);
    r.Field("m_Offset", m_Offset);
    r.Field("m_Spacing", m_Spacing);
    r.Field("m_TileLength", m_TileLength);
    Changed();
}

void PathMesh::Awake() { Rebuild(); }

void PathMesh::LateUpdate() {
    const SplinePath* p = path();
    // Moved() may be skipped when an earlier test is true, because Rebuild records the matrix and
    // change count itself.
    if (m_Dirty || p != m_BuiltPath || (p && p->version() != m_BuiltVersion) || Moved()) Rebuild();
}

bool PathMesh::Moved() {
    const Transform& t = *transform();
    // While the transform's change count holds still, its matrix is the one compared last.
    if (t.worldChanges() == m_SeenWorldChanges) return false;
    const bool moved = t.localToWorldMatrix() != m_BuiltMatrix;
    // Recorded even when the matrix is equal, so that a transform rewritten with the same values
    // is compared only once.
    m_SeenWorldChanges = t.worldChanges();
    return moved;
}

SplinePath* PathMesh::path() const {
    if (SplinePath* p = m_Path.Get()) return p;
    return gameObject()->GetComponentInParent<SplinePath>();
}

void PathMesh::SetPath(SplinePath* path) {
    m_Path = path;
    Changed();
}

void PathMesh::SetSection(CrossSection section) {
    m_Section = std::move(section);
    Changed();
}

void PathMesh::SetOffset(Vec2 offset) {
    m_Offset = offset;
    Changed();
}

void PathMesh::SetSpacing(float spacing) {
    m_Spacing = spacing;
    Changed();
}

void PathMesh::SetTileLength(float length) {
    m_TileLength = length;
    Changed();
}

void PathMesh::Rebuild() {
    // The state is recorded before the filter is looked for, so an object without one waits for
    // the next change instead of trying again each frame.
    m_Dirty = false;
    const SplinePath* p = path();
    m_BuiltPath = p;
    m_BuiltVersion = p ? p->version() : 0;
    m_BuiltMatrix = transform()->localToWorldMatrix();
    m_SeenWorldChanges = transform()->worldChanges();
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) {
        if (!m_ReportedMissingFilter) Log::Error("PathMesh on '" + gameObject()->Path() + "' needs a MeshFilter on its object");
        m_ReportedMissingFilter = true;
        return;
    }
    const std::vector<CrossSectionPoint>& section = m_Section.points;
    const float length = p ? p->length() : 0.0f;
    // Length 10 at spacing 3 gives ceil(3.33) + 1 = 5 rings, 2.5 apart. Without a path or with
    // fewer than two section points there are no rings, and an empty mesh replaces the old one.
    m_Rings = p && section.size() >= 2 ? std::max(2, static_cast<int>(std::ceil(length / std::max(m_Spacing, 0.01f))) + 1) : 0;
    const size_t width = section.size();
    const std::vector<float> sectionU = SectionU(m_Section);
    const Mat4 toLocal = transform()->worldToLocalMatrix();
    // Normals need the inverse transpose of the matrix that moves points. Points go through the
    // inverse of localToWorld, which leaves the plain transpose of localToWorld for normals.
    const glm::mat3 normalToLocal = glm::transpose(glm::mat3(transform()->localToWorldMatrix()));

    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uv;
    vertices.reserve(m_Rings * width);
    normals.reserve(m_Rings * width);
    uv.reserve(m_Rings * width);
    for (int ring = 0; ring < m_Rings; ++ring) {
        const float distance = length * static_cast<float>(ring) / static_cast<float>(m_Rings - 1);
        const SplineSample s = p->SampleAtDistance(distance);
        const Vec3 right = s.right();
        for (size_t i = 0; i < width; ++i) {
            const Vec2 at = section[i].position + m_Offset;
            vertices.push_back(Vec3(toLocal * Vec4(s.position + right * at.x + s.up * at.y, 1)));
            normals.push_back(glm::normalize(normalToLocal * (right * section[i].normal.x + s.up * section[i].normal.y)));
            uv.push_back({sectionU[i], distance / std::max(m_TileLength, 1e-4f)});
        }
    }
    std::vector<uint32_t> triangles;
    for (int ring = 0; ring + 1 < m_Rings; ++ring) {
        for (size_t i = 0; i + 1 < width; ++i) {
            if (section[i].position == section[i + 1].position) continue;
            // a and b are neighbours on this ring, c and d the same two on the next. With width 8,
            // ring 1 and i = 2 they are 10, 11, 18 and 19.
            const uint32_t a = ring * width + i, b = a + 1, c = a + width, d = c + 1;
            // The authored normals say which side is the front.
            const Vec3 face = glm::cross(vertices[c] - vertices[a], vertices[b] - vertices[a]);
            // face is the facing of triangle a, c, b; if it points against the corner normals,
            // both triangles are wound the other way.
            if (glm::dot(face, normals[a] + normals[b]) >= 0)
                triangles.insert(triangles.end(), {a, c, b, b, c, d});
            else
                triangles.insert(triangles.end(), {a, b, c, b, d, c});
        }
    }
    auto mesh = std::make_shared<Mesh>(gameObject()->name() + " (path mesh)");
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    m_Mesh = mesh;
    filter->SetMesh(mesh);
}

}  // namespace Engine
