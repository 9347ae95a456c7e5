/*
 * Sets up cameras and primitive shapes in code for the render tests and gives access to the frame
 * that the render module recorded. The builders create an object, place it and return its
 * component; a test then steps the engine and reads the outcome through LastFrame.
 */
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include <string>

// Builders for scenes made by code in the render tests.
namespace Test {

inline Engine::Camera* MakeCamera(const std::string& name, Engine::Vec3 position, Engine::Vec3 target,
                                  bool main = true) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition(position);
    // The position has to be set first, because the direction to the target depends on it: from
    // (0,0,-10) to the origin is +Z.
    go->transform()->LookAt(target);
    return go->AddComponent<Engine::Camera>();
}

inline Engine::MeshRenderer* MakeShape(const std::string& name, Engine::PrimitiveType type, Engine::Vec3 position,
                                       Engine::Material* material = nullptr) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<Engine::MeshFilter>()->SetPrimitive(type);
    auto* r = go->AddComponent<Engine::MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
}

// Needs a running Runtime with a RenderModule, as the module pointer is used unchecked.
inline const Engine::Render::FrameRecord& LastFrame() {
    return Engine::Runtime::Get().GetModule<Engine::Render::RenderModule>()->recordedFrame();
}

}  // namespace Test
