#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include <string>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
    void Reflect(Reflector& r);
};

// A state plays its clip at `speed`, times the float parameter `speedParameter` when one is named.
struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    void Reflect(Reflector& r);

    // Resolved when the controller loads.
    int speedParameterIndex = -1;  // -1: none
};

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
    void Reflect(Reflector& r);

    // Resolved when the controller loads.
    int parameterIndex = -1;
};

// From a state (or "AnyState") to another once every condition holds and, with an exit time, the
// state's normalised time has reached it. Transitions are immediate; triggers they test are consumed.
struct AnimatorTransition {
    static constexpr const char* kAnyState = "AnyState";
    std::string from;
    std::string to;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    void Reflect(Reflector& r);

    // Resolved when the controller loads.
    int fromIndex = -1;  // -1: any state
    int toIndex = -1;
};

// {"type": "AnimatorController", "parameters": [...], "states": [...], "transitions": [...],
//  "defaultState": "Idle"}; clips are AnimationClip assets named by path.
class AnimatorController final : public Asset {
    VR_ASSET(AnimatorController)
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    void Reflect(Reflector& r) override;
    // Every name a state or transition uses must exist, with a type that fits its use.
    void OnLoaded() override;

    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int defaultStateIndex() const { return m_DefaultState; }

private:
    void ResolveSpeedParameter(AnimatorState& s, const std::string& field);
    void ResolveTransition(AnimatorTransition& t, const std::string& field);
    void ResolveCondition(TransitionCondition& c, const std::string& field);
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;
    int m_DefaultState = 0;
};

}  // namespace Engine

VR_ENUM(Engine::AnimatorParameterType, VR_ENUM_VALUE(Float), VR_ENUM_VALUE(Int), VR_ENUM_VALUE(Bool),
        VR_ENUM_VALUE(Trigger));
VR_ENUM(Engine::ConditionMode, VR_ENUM_VALUE(If), VR_ENUM_VALUE(IfNot), VR_ENUM_VALUE(Greater), VR_ENUM_VALUE(Less),
        VR_ENUM_VALUE(Equals), VR_ENUM_VALUE(NotEqual));
