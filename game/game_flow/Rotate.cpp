/*
 * Turns the object a little each frame, rebuilding the step's quaternion only when the step
 * changes.
 */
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

void Rotate::Update() {
    // With 90 on one axis, speed 2 and a 0.02 second frame, the step is 3.6 degrees.
    const Engine::Vec3 step = eulerAngles * speed * Engine::Time::deltaTime();
    if (step != m_Step) {
        m_Step = step;
        m_StepTurn = Engine::QuatFromEuler(step);
    }
    Engine::Transform* t = transform();
    // The step multiplies on the right, which makes it a turn about the object's own axes.
    t->SetLocalRotation(t->localRotation() * m_StepTurn);
}
