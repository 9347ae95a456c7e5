#pragma once
#include "engine/core/Routine.h"
#include "game/track/BaseInteractableModule.h"
#include <cstdint>
#include <vector>

namespace Corvane::Managers {
class EventPayload;
}

namespace Corvane::Game {

// Moves its interactable by itself along the track, from the moment it is enabled or first damaged
// until the finish line, until it is switched off, or until the object is touched or broken.
class ModuleMovement : public BaseInteractableModule {
    VR_COMPONENT(ModuleMovement)
public:
    enum class StartType : int32_t { Enable = 0, Damage = 1 };

    // One movement; each entry of the list runs in parallel with the others.
    struct ActionProperty {
        enum class Action : int32_t { MoveForward = 0, MoveVertical = 1, MoveForwardAndBack = 2 };

        void Reflect(Engine::Reflector& r);
        Engine::Routine IE_StartAction(Interactable* _interactable);

        Action m_Action = Action::MoveForward;
        float m_ForwardSpeed = 3;
        float m_MaxForwardPos = 3;
        float m_VerticalSpeed = 3;
        float m_MaxVerticalPos = 3.5f;
        float m_Speed = 3;
        float m_MaxFwdPos = 3;
        // Lives in the record so a stopped and restarted shuttle keeps its way.
        bool fwd = true;
    };

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDamageAction(float damage) override;

    void StartActions();
    void StopActions();
    void OnFinish(const Managers::EventPayload* _params);

    StartType m_StartType = StartType::Enable;
    std::vector<ActionProperty> m_ActionList;
    bool m_isActive = false;
    std::vector<Engine::RoutineHandle> actionRoutineList;
};

}  // namespace Corvane::Game

VR_ENUM(Corvane::Game::ModuleMovement::StartType, VR_ENUM_VALUE(Enable), VR_ENUM_VALUE(Damage));
VR_ENUM(Corvane::Game::ModuleMovement::ActionProperty::Action, VR_ENUM_VALUE(MoveForward), VR_ENUM_VALUE(MoveVertical),
        VR_ENUM_VALUE(MoveForwardAndBack));
