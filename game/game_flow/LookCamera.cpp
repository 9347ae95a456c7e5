#include "game/game_flow/LookCamera.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

VR_REGISTER_COMPONENT(LookCamera);

void LookCamera::Update() {
    const Engine::Camera* cam = Engine::Camera::main();
    if (!cam) return;
    const Engine::Vec3 position = transform()->position();
    const Engine::Vec3 away = position - cam->transform()->position();
    // At the camera itself there is no line to face along.
    if (glm::dot(away, away) < 1e-12f) return;
    transform()->LookAt(position + away);
}
