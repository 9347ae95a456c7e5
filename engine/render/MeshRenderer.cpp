/*
 * Looks up the mesh filter on first need, keeps the reference and asks it for the mesh at each
 * call.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(MeshRenderer);

const Mesh* MeshRenderer::CurrentMesh() {
    // While no filter is found the search repeats, so one added later is picked up.
    if (!m_Filter) m_Filter = GetComponent<MeshFilter>();
    return m_Filter ? m_Filter->mesh() : nullptr;
}

}  // namespace Engine
