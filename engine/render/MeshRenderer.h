#pragma once
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer final : public Renderer {
    VR_COMPONENT(MeshRenderer)
public:
    const Mesh* CurrentMesh() override;

private:
    Ref<MeshFilter> m_Filter;
};

}  // namespace Engine
