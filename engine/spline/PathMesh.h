#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/spline/CrossSection.h"
#include <cstdint>
#include <memory>

namespace Engine {

class Mesh;
class SplinePath;

// Sweeps a cross-section along a path into the mesh of the MeshFilter on its object, in that object's
// space, so it stays on the path wherever that object is. Rings stand about `spacing` apart; texture v
// runs along the path, once per `tileLength` units, and u once round the section. Built when woken and
// again whenever the path, this object's place or these fields change.
class PathMesh final : public Component {
    VR_COMPONENT(PathMesh)
public:
    void Reflect(Reflector& r) override;
    void Awake() override;
    void LateUpdate() override;

    // The path on this object or its parents when empty.
    SplinePath* path() const;
    void SetPath(SplinePath* path);
    const CrossSection& section() const { return m_Section; }
    void SetSection(CrossSection section);
    // Shifts the section right (x) and up (y) of the path: rails beside a road.
    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);
    float spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    float tileLength() const { return m_TileLength; }
    void SetTileLength(float length);

    const Mesh* mesh() const { return m_Mesh.get(); }
    int ringCount() const { return m_Rings; }
    void Rebuild();

private:
    void Changed() { m_Dirty = true; }
    // Whether this object's place differs from the one the mesh was built for.
    bool Moved();

    Ref<SplinePath> m_Path;
    CrossSection m_Section;
    Vec2 m_Offset{0, 0};
    float m_Spacing = 1;
    float m_TileLength = 1;

    std::shared_ptr<Mesh> m_Mesh;
    int m_Rings = 0;
    bool m_Dirty = true;
    uint32_t m_BuiltVersion = 0;
    Mat4 m_BuiltMatrix{1.0f};
    uint32_t m_SeenWorldChanges = 0;
    const SplinePath* m_BuiltPath = nullptr;
    bool m_ReportedMissingFilter = false;
};

}  // namespace Engine
