#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Primitives.h"
#include <memory>

namespace Engine {

// The mesh a MeshRenderer on the same object draws: a primitive named in content, or one set by code.
class MeshFilter final : public Component {
    VR_COMPONENT(MeshFilter)
public:
    void Reflect(Reflector& r) override { r.Field("mesh", m_Primitive); }

    const Mesh* mesh() const { return m_Mesh ? m_Mesh.get() : GetPrimitiveMesh(m_Primitive).get(); }
    // A mesh built by code; it replaces the primitive.
    void SetMesh(std::shared_ptr<const Mesh> mesh) { m_Mesh = std::move(mesh); }
    PrimitiveType primitive() const { return m_Primitive; }
    void SetPrimitive(PrimitiveType type) {
        m_Primitive = type;
        m_Mesh.reset();
    }

private:
    PrimitiveType m_Primitive = PrimitiveType::None;
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace Engine
