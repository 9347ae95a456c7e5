#pragma once
#include "engine/core/Math.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 extents{0, 0, 0};
};

// A blend shape: per-vertex offsets applied in proportion to a weight of 0..100.
struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;
    std::vector<Vec3> deltaNormals;
};

class Mesh;

// A coarser stand-in, drawn while the mesh's bounds span less than `screenHeight` of the view's height.
struct MeshLod {
    std::shared_ptr<const Mesh> mesh;
    float screenHeight = 0;
};

// Triangles are clockwise seen from their front; normals point out of the front.
class Mesh {
public:
    explicit Mesh(std::string name = "Mesh");
    ~Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return m_Name; }
    uint64_t id() const { return m_Id; }
    // Grows with every change, so the graphics device knows to upload again.
    uint32_t version() const { return m_Version; }

    const std::vector<Vec3>& vertices() const { return m_Vertices; }
    const std::vector<Vec3>& normals() const { return m_Normals; }
    const std::vector<Vec2>& uv() const { return m_UV; }
    // Per-vertex colours multiplied into the material's; none draws as white.
    const std::vector<Color>& colors() const { return m_Colors; }
    const std::vector<uint32_t>& triangles() const { return m_Triangles; }
    const Bounds& bounds() const { return m_Bounds; }

    // Vertex lists that are not empty must match the vertex count.
    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUV(std::vector<Vec2> uv);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<uint32_t> triangles);
    void Clear();
    void RecalculateNormals();
    void RecalculateBounds();

    const std::vector<BlendShape>& blendShapes() const { return m_BlendShapes; }
    int blendShapeCount() const { return static_cast<int>(m_BlendShapes.size()); }
    int GetBlendShapeIndex(const std::string& name) const;
    void AddBlendShape(BlendShape shape);

    // Coarsest last. A copy of the mesh has none, since they would not follow its changes.
    const std::vector<MeshLod>& lods() const { return m_Lods; }
    void SetLods(std::vector<MeshLod> lods) { m_Lods = std::move(lods); }
    // The version to draw for bounds spanning `screenHeight` of the view's height.
    const Mesh& ForScreenHeight(float screenHeight) const;

private:
    void Changed() { ++m_Version; }

    std::string m_Name;
    uint64_t m_Id;
    uint32_t m_Version = 1;
    std::vector<Vec3> m_Vertices;
    std::vector<Vec3> m_Normals;
    std::vector<Vec2> m_UV;
    std::vector<Color> m_Colors;
    std::vector<uint32_t> m_Triangles;
    std::vector<BlendShape> m_BlendShapes;
    std::vector<MeshLod> m_Lods;
    Bounds m_Bounds;
};

}  // namespace Engine
