/*
 * Moves an interactable by running one routine for each listed action. The start type decides
 * whether enabling or damage starts them, and m_isActive guards against a second start. Each
 * routine steps the same transform once a frame until the interactable leaves its None state or is
 * gone. The OnFinish event ends them sooner through the stored handles.
 */
#include "game/track/ModuleMovement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/track/Interactable.h"
#include <algorithm>
#include <cmath>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(ModuleMovement);

namespace {
const char* const kOnFinish = "OnFinish";
// How fast a swinging object catches up with its sine.
constexpr float kSwingEasing = 3;
}  // namespace

void ModuleMovement::ActionProperty::Reflect(Engine::Reflector& r) {
    r.Field("m_Action", m_Action);
    r.Field("m_ForwardSpeed", m_ForwardSpeed);
    r.Field("m_MaxForwardPos", m_MaxForwardPos);
    r.Field("m_VerticalSpeed", m_VerticalSpeed);
    r.Field("m_MaxVerticalPos", m_MaxVerticalPos);
    r.Field("m_Speed", m_Speed);
    r.Field("m_MaxFwdPos", m_MaxFwdPos);
    r.Field("fwd", fwd);
}

Engine::Routine ModuleMovement::ActionProperty::IE_StartAction(Interactable* _interactable) {
    // Held as a Ref because the routine lives across frames and the interactable may be destroyed
    // in between; the loop tests it before touching the body.
    const Engine::Ref<Interactable> owner(_interactable);
    Engine::Transform* body = _interactable->transform();
    // An object standing on the centre line swings as the left side does.
    const float verticalDirection = body->position().x > 0 ? 1.0f : -1.0f;
    // Both forward limits are measured from this z, so a restarted routine gets its full range
    // again from wherever the body stands.
    const float startPosZ = body->position().z;
    while (owner) {
        const float dt = Engine::Time::deltaTime();
        switch (m_Action) {
            case Action::MoveForward:
                // Only travel along world z counts. The limit is tested before the step, so the
                // body can end up to one step beyond it.
                if (body->position().z - startPosZ < m_MaxForwardPos) body->Translate(body->forward() * dt * m_ForwardSpeed);
                break;
            case Action::MoveVertical: {
                // Uses game time rather than time since the start, so objects with equal settings
                // swing in step on one side and mirrored on the other.
                const float s = std::sin(Engine::Time::time() * m_VerticalSpeed * verticalDirection);
                const float targetX = std::clamp(m_MaxVerticalPos * s, -m_MaxVerticalPos, m_MaxVerticalPos);
                Engine::Vec3 p = body->position();
                // With a reach of 3.5, a sine of 0.5 aims at x 1.75; a 0.02 s frame covers 0.06 of
                // the gap, so a body far off the curve glides onto it.
                p.x += (targetX - p.x) * std::clamp(dt * kSwingEasing, 0.0f, 1.0f);
                body->SetPosition(p);
                break;
            }
            case Action::MoveForwardAndBack:
                // A body facing +z from z 10 with a limit of 3 shuttles between about 13 and 7.
                if (body->position().z - startPosZ < m_MaxFwdPos && fwd) {
                    body->Translate(body->forward() * dt * m_Speed);
                    if (body->position().z - startPosZ >= m_MaxFwdPos) fwd = false;
                }
                // The block above may just have cleared fwd, in which case the first step back
                // follows in the same frame.
                if (startPosZ - body->position().z < m_MaxFwdPos && !fwd) {
                    body->Translate(-body->forward() * dt * m_Speed);
                    if (startPosZ - body->position().z >= m_MaxFwdPos) fwd = true;
                }
                break;
        }
        if (owner->m_State != Interactable::State::None) co_return;
        co_await Engine::Wait::NextFrame();
    }
}

void ModuleMovement::Reflect(Engine::Reflector& r) {
    BaseInteractableModule::Reflect(r);
    r.Field("m_StartType", m_StartType);
    r.Field("m_ActionList", m_ActionList);
}

void ModuleMovement::OnEnable() {
    BaseInteractableModule::OnEnable();
    Managers::EventManager::StartListening(kOnFinish, {this, &ModuleMovement::OnFinish});
    if (m_StartType == StartType::Enable) StartActions();
}

void ModuleMovement::OnDisable() {
    BaseInteractableModule::OnDisable();
    // Must name the same object and method as the registration in OnEnable.
    Managers::EventManager::StopListening(kOnFinish, {this, &ModuleMovement::OnFinish});
}

void ModuleMovement::OnDamageAction(float) {
    if (m_StartType == StartType::Damage) StartActions();
}

void ModuleMovement::StartActions() {
    if (!m_UseModule || m_isActive || !interactable) return;
    m_isActive = true;
    // Each routine works on its record inside m_ActionList, so the list must not be resized while
    // routines run.
    for (ActionProperty& action : m_ActionList) actionRoutineList.push_back(StartRoutine(action.IE_StartAction(interactable.Get())));
}

void ModuleMovement::OnFinish(const Managers::EventPayload*) { StopActions(); }

void ModuleMovement::StopActions() {
    if (!m_UseModule || !m_isActive) return;
    m_isActive = false;
    for (Engine::RoutineHandle handle : actionRoutineList) StopRoutine(handle);
    actionRoutineList.clear();
}

}  // namespace Corvane::Game
