#pragma once
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include <memory>
#include <vector>

namespace Engine {

// Draws its own mesh with blend shapes mixed in: each weight runs 0..100 and moves the vertices that
// far towards the shape.
class SkinnedMeshRenderer final : public Renderer {
    VR_COMPONENT(SkinnedMeshRenderer)
public:
    void Reflect(Reflector& r) override;

    const Mesh* sharedMesh() const { return m_Mesh ? m_Mesh.get() : GetPrimitiveMesh(m_Primitive).get(); }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }

    // An index the mesh has no shape for is reported as an error and ignored.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    const Mesh* CurrentMesh() override;

private:
    bool IndexValid(int index, const char* operation) const;
    bool AnyWeight() const;
    void Bake(const Mesh& source);

    PrimitiveType m_Primitive = PrimitiveType::None;
    std::shared_ptr<const Mesh> m_Mesh;
    std::vector<float> m_Weights;
    // The mixed mesh and what it was mixed from.
    std::unique_ptr<Mesh> m_Baked;
    uint64_t m_BakedFrom = 0;
    uint32_t m_BakedVersion = 0;
    std::vector<float> m_BakedWeights;
};

}  // namespace Engine
