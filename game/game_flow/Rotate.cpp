#include "game/game_flow/Rotate.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VR_REGISTER_COMPONENT(Rotate);

void Rotate::Reflect(Engine::Reflector& r) {
    r.Field("speed", speed);
    r.Field("eulerAngles", eulerAngles);
}

void Rotate::Update() { transform()->Rotate(eulerAngles * speed * Engine::Time::deltaTime()); }
