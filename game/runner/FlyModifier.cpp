/*
 * Runs a flight as a chain of routines. DOModify awaits FlightArc, which is given DOFly as its way
 * to change height; DOFly awaits BlendHeight, which writes each step through ApplyHeight.
 */
#include "game/runner/FlyModifier.h"
#include "engine/core/TypeRegistry.h"
#include "game/runner/HeightBlend.h"
#include "game/runner/LiftArcs.h"

namespace Corvane::Game {

VR_REGISTER_COMPONENT(FlyModifier);

void FlyModifier::Reflect(Engine::Reflector& r) {
    r.Field("m_JumpSpeed", m_JumpSpeed);
    r.Field("m_LastState", m_LastState);
}

// Packs the arguments under the same keys that DOModify reads, so both forms of StartModify lead
// to one routine.
void FlyModifier::StartModify(float flyHeight, float duration, bool recover, std::function<void()> callback) {
    StartModify(ModifierParameters{{kHeight, flyHeight}, {kDuration, duration}, {kRecover, recover}},
                std::move(callback));
}

Engine::Routine FlyModifier::DOModify(ModifierParameters params, std::function<void()> callback) {
    // FlySystem passes a local state here; passing the member instead lets successive flights
    // share one.
    Engine::Routine flight = FlightArc(m_Runner, Number(params, kHeight), Number(params, kDuration),
                                       Flag(params, kRecover), m_LastState,
                                       [this](float target) { return DOFly(target); });
    co_await flight;
    // Reached only once the whole flight has finished; an empty callback is skipped.
    if (callback) callback();
}

Engine::Routine FlyModifier::DOFly(float height) {
    Engine::Routine blend = BlendHeight(m_MovementContainer, height, m_JumpSpeed,
                                        [this](float from, float to, float t) { ApplyHeight(from, to, t); });
    co_await blend;
}

void FlyModifier::ApplyHeight(float currentHeight, float targetHeight, float t) {
    SetHeight(m_MovementContainer.Get(), currentHeight, targetHeight, t);
}

}  // namespace Corvane::Game
