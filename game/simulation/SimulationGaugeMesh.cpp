/*
 * Builds the gauge's mesh from the primitive cube and hands it to the skinned renderer on the same
 * object.
 */
#include "game/simulation/SimulationGaugeMesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include <memory>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(SimulationGaugeMesh);

namespace {
std::shared_ptr<const Engine::Mesh> BuildGaugeMesh() {
    const Engine::Mesh& cube = *Engine::GetPrimitiveMesh(Engine::PrimitiveType::Cube);
    // Works on a copy, leaving the shared primitive unchanged.
    auto mesh = std::make_shared<Engine::Mesh>(cube);
    std::vector<Engine::Vec3> vertices = cube.vertices();
    Engine::BlendShape fill{"Fill", std::vector<Engine::Vec3>(vertices.size(), Engine::Vec3(0)), {}};
    for (size_t i = 0; i < vertices.size(); ++i) {
        // The side must be tested before x is overwritten. Right-hand vertices move from -0.5 by
        // 1, so weight 100 puts them at 0.5 and weight 50 at 0.
        if (vertices[i].x > 0) fill.deltaVertices[i].x = 1;
        vertices[i].x = -0.5f;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->AddBlendShape(std::move(fill));
    mesh->RecalculateBounds();
    return mesh;
}
}  // namespace

void SimulationGaugeMesh::Awake() {
    // Built on the first Awake and then shared by every gauge.
    static const std::shared_ptr<const Engine::Mesh> gauge = BuildGaugeMesh();
    if (auto* renderer = GetComponent<Engine::SkinnedMeshRenderer>()) renderer->SetSharedMesh(gauge);
}

}  // namespace Corvane::Game
