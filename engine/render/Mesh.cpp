/*
 * Stores a mesh's geometry, checks it as it is set and raises the version on each change of vertex
 * or triangle data. Normals, uvs, colours, triangles and blend shapes are checked against the
 * vertices present at that moment, so the vertices must be set first. SetVertices renews the
 * bounds but leaves the other lists alone; to change the vertex count, call Clear first and set
 * everything again. The id is taken at construction and released at destruction.
 */
#include "engine/render/Mesh.h"
#include "engine/render/GpuResource.h"
#include <stdexcept>

namespace Engine {

Mesh::Mesh(std::string name) : m_Name(std::move(name)), m_Id(Render::NewResourceId()) {}

Mesh::~Mesh() { Render::ReleaseResource(m_Id); }

// The copy takes an id of its own, so destroying either mesh does not release the other's buffers.
// Its version starts again at 1.
Mesh::Mesh(const Mesh& other)
    : m_Name(other.m_Name),
      m_Id(Render::NewResourceId()),
      m_Vertices(other.m_Vertices),
      m_Normals(other.m_Normals),
      m_UV(other.m_UV),
      m_Colors(other.m_Colors),
      m_Triangles(other.m_Triangles),
      m_BlendShapes(other.m_BlendShapes),
      m_Bounds(other.m_Bounds) {}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    m_Vertices = std::move(vertices);
    RecalculateBounds();
    Changed();
}

// An empty list removes the normals; a wrong count throws before the old ones are touched.
void Mesh::SetNormals(std::vector<Vec3> normals) {
    if (!normals.empty() && normals.size() != m_Vertices.size())
        throw std::invalid_argument("mesh " + m_Name + ": normal count differs from vertex count");
    m_Normals = std::move(normals);
    Changed();
}

void Mesh::SetUV(std::vector<Vec2> uv) {
    if (!uv.empty() && uv.size() != m_Vertices.size())
        throw std::invalid_argument("mesh " + m_Name + ": uv count differs from vertex count");
    m_UV = std::move(uv);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    if (!colors.empty() && colors.size() != m_Vertices.size())
        throw std::invalid_argument("mesh " + m_Name + ": colour count differs from vertex count");
    m_Colors = std::move(colors);
    Changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("mesh " + m_Name + ": triangle index count is not a multiple of 3");
    // All indices are checked before the move, so a bad one leaves the old triangles and version
    // as they were.
    for (uint32_t i : triangles)
        if (i >= m_Vertices.size())
            throw std::invalid_argument("mesh " + m_Name + ": triangle index " + std::to_string(i) + " out of range");
    m_Triangles = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_UV.clear();
    m_Colors.clear();
    m_Triangles.clear();
    m_BlendShapes.clear();
    m_Bounds = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    // The sums must start at zero, and a vertex that no triangle uses stays there.
    std::vector<Vec3> normals(m_Vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        const uint32_t a = m_Triangles[i], b = m_Triangles[i + 1], c = m_Triangles[i + 2];
        // Area-weighted: the cross product's length is twice the triangle's area.
        const Vec3 n = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // A zero sum cannot be normalised, so unused vertices and those with only flat, zero-area
        // triangles get the up vector.
        n = len > 0 ? n / len : kUp;
    }
    m_Normals = std::move(normals);
    Changed();
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    Vec3 lo = m_Vertices[0], hi = m_Vertices[0];
    for (const Vec3& v : m_Vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    // Centre and half size: a range from -1 to 3 on one axis gives centre 1 and extent 2.
    m_Bounds = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

// With duplicate names the first shape wins; -1 means there is none.
int Mesh::GetBlendShapeIndex(const std::string& name) const {
    for (size_t i = 0; i < m_BlendShapes.size(); ++i)
        if (m_BlendShapes[i].name == name) return static_cast<int>(i);
    return -1;
}

const Mesh& Mesh::ForScreenHeight(float screenHeight) const {
    const Mesh* chosen = this;
    for (const MeshLod& lod : m_Lods)
        if (screenHeight < lod.screenHeight && lod.mesh) chosen = lod.mesh.get();
    return *chosen;
}

void Mesh::AddBlendShape(BlendShape shape) {
    if (shape.deltaVertices.size() != m_Vertices.size())
        throw std::invalid_argument("mesh " + m_Name + ": blend shape " + shape.name + " has a wrong vertex count");
    // Normal offsets may be left out altogether, unlike the vertex offsets.
    if (!shape.deltaNormals.empty() && shape.deltaNormals.size() != m_Vertices.size())
        throw std::invalid_argument("mesh " + m_Name + ": blend shape " + shape.name + " has a wrong normal count");
    m_BlendShapes.push_back(std::move(shape));
    Changed();
}

}  // namespace Engine
