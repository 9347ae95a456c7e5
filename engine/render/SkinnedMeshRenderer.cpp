/*
 * Mixes blend shapes into a copy of the mesh on the CPU. CurrentMesh returns the source mesh
 * itself when nothing is to be mixed; otherwise it returns a baked copy, which Bake remakes only
 * when the source or the weights have changed. The source is never modified, and each bake starts
 * from it, so rounding errors do not build up.
 */
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("mesh", m_Primitive);
    r.Field("blendShapeWeights", m_Weights);
}

bool SkinnedMeshRenderer::IndexValid(int index, const char* operation) const {
    const Mesh* mesh = sharedMesh();
    // Without a mesh the count is 0, so every index is refused.
    const int count = mesh ? mesh->blendShapeCount() : 0;
    if (index >= 0 && index < count) return true;
    Log::Error(std::string(operation) + ": " + (gameObject() ? gameObject()->Path() : std::string("?")) +
               " has no blend shape " + std::to_string(index) + " (its mesh has " + std::to_string(count) + ")");
    return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!IndexValid(index, "GetBlendShapeWeight")) return 0;
    // m_Weights may be shorter than the mesh's shape list; a missing entry counts as 0.
    return static_cast<size_t>(index) < m_Weights.size() ? m_Weights[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!IndexValid(index, "SetBlendShapeWeight")) return;
    // Grows only as far as needed: setting index 3 on an empty list makes four entries, the first
    // three 0.
    if (m_Weights.size() <= static_cast<size_t>(index)) m_Weights.resize(static_cast<size_t>(index) + 1, 0.0f);
    m_Weights[static_cast<size_t>(index)] = std::clamp(weight, 0.0f, 100.0f);
}

bool SkinnedMeshRenderer::AnyWeight() const {
    return std::any_of(m_Weights.begin(), m_Weights.end(), [](float w) { return w != 0.0f; });
}

const Mesh* SkinnedMeshRenderer::CurrentMesh() {
    const Mesh* source = sharedMesh();
    if (!source || source->blendShapeCount() == 0 || !AnyWeight()) return source;
    // The id catches a different mesh and the version a change within the same one. Comparing the
    // weights also catches values loaded through Reflect, which bypasses the setter.
    if (!m_Baked || m_BakedFrom != source->id() || m_BakedVersion != source->version() || m_BakedWeights != m_Weights)
        Bake(*source);
    return m_Baked.get();
}

void SkinnedMeshRenderer::Bake(const Mesh& source) {
    std::vector<Vec3> vertices = source.vertices();
    std::vector<Vec3> normals = source.normals();
    const auto& shapes = source.blendShapes();
    // The lists can differ in length, for example after a mesh swap; extra weights are ignored.
    const size_t count = std::min(shapes.size(), m_Weights.size());
    for (size_t s = 0; s < count; ++s) {
        // Clamped again because loaded weights have not passed through the setter. A weight of 25
        // gives 0.25, moving a vertex with delta (0, 2, 0) up by 0.5.
        const float w = std::clamp(m_Weights[s], 0.0f, 100.0f) / 100.0f;
        if (w == 0.0f) continue;
        // Each shape needs a position delta for every vertex of the mesh.
        for (size_t v = 0; v < vertices.size(); ++v) vertices[v] += shapes[s].deltaVertices[v] * w;
        if (shapes[s].deltaNormals.empty() || normals.size() != vertices.size()) continue;
        for (size_t v = 0; v < normals.size(); ++v) normals[v] += shapes[s].deltaNormals[v] * w;
    }
    for (Vec3& n : normals) {
        const float len = glm::length(n);
        // Summed deltas change a normal's length and can cancel it out; a zero normal is left
        // alone rather than divided by zero.
        if (len > 0) n /= len;
    }
    if (!m_Baked) m_Baked = std::make_unique<Mesh>(source.name() + " (blended)");
    // Refills the same Mesh object, so pointers from earlier CurrentMesh calls stay valid but show
    // the new shape.
    m_Baked->Clear();
    m_Baked->SetVertices(std::move(vertices));
    m_Baked->SetNormals(std::move(normals));
    m_Baked->SetUV(source.uv());
    m_Baked->SetTriangles(source.triangles());
    m_BakedFrom = source.id();
    m_BakedVersion = source.version();
    m_BakedWeights = m_Weights;
}

}  // namespace Engine
