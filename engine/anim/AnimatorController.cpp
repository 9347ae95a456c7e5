/*
 * Holds the data of an animation state machine and, on loading, turns the names in it into
 * indices. OnLoaded settles the default state, then each state's speed parameter, then each
 * transition with its conditions. The first name that is missing or does not fit throws through
 * Fail. Animator indexes with the results unchecked, so a new kind of reference needs its check
 * here too.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_ASSET(AnimatorController);

void AnimatorParameter::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("defaultFloat", defaultFloat);
    r.Field("defaultInt", defaultInt);
    r.Field("defaultBool", defaultBool);
}

void AnimatorState::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("clip", clip);
    r.Field("speed", speed);
    r.Field("speedParameter", speedParameter);
}

void TransitionCondition::Reflect(Reflector& r) {
    r.Field("parameter", parameter);
    r.Field("mode", mode);
    r.Field("threshold", threshold);
}

void AnimatorTransition::Reflect(Reflector& r) {
    r.Field("from", from);
    r.Field("to", to);
    r.Field("conditions", conditions);
    r.Field("hasExitTime", hasExitTime);
    r.Field("exitTime", exitTime);
}

void AnimatorController::Reflect(Reflector& r) {
    r.Field("parameters", parameters);
    r.Field("states", states);
    r.Field("transitions", transitions);
    r.Field("defaultState", defaultState);
}

// The first match wins, so a later state with a duplicate name cannot be reached by name.
int AnimatorController::FindState(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::OnLoaded() {
    if (states.empty()) Fail("states", "a controller needs at least one state");
    // Index 0 is valid because the empty list was refused just above.
    m_DefaultState = defaultState.empty() ? 0 : FindState(defaultState);
    if (m_DefaultState < 0) Fail("defaultState", "no state " + defaultState);
    for (size_t i = 0; i < states.size(); ++i)
        ResolveSpeedParameter(states[i], "states[" + std::to_string(i) + "].speedParameter");
    for (size_t i = 0; i < transitions.size(); ++i)
        ResolveTransition(transitions[i], "transitions[" + std::to_string(i) + "]");
}

// With no name given, the index keeps its -1, which Animator reads as a multiplier of 1.
void AnimatorController::ResolveSpeedParameter(AnimatorState& s, const std::string& field) {
    if (s.speedParameter.empty()) return;
    s.speedParameterIndex = FindParameter(s.speedParameter);
    // The index is tested first; the type lookup would otherwise read parameters[-1].
    if (s.speedParameterIndex < 0 || parameters[s.speedParameterIndex].type != AnimatorParameterType::Float)
        Fail(field, "no float parameter " + s.speedParameter);
}

void AnimatorController::ResolveTransition(AnimatorTransition& t, const std::string& field) {
    // Here -1 can mean either any state or a failed lookup, so the check below compares the name
    // again. The word is tested before the states are searched, so a state called AnyState cannot
    // be named as a source.
    t.fromIndex = t.from == AnimatorTransition::kAnyState ? -1 : FindState(t.from);
    if (t.from != AnimatorTransition::kAnyState && t.fromIndex < 0)
        Fail(field + ".from", "no state " + t.from + " (or AnyState)");
    t.toIndex = FindState(t.to);
    if (t.toIndex < 0) Fail(field + ".to", "no state " + t.to);
    // With neither, the transition would fire on the first step in its source state.
    if (t.conditions.empty() && !t.hasExitTime) Fail(field, "a transition needs a condition or an exit time");
    for (size_t c = 0; c < t.conditions.size(); ++c)
        ResolveCondition(t.conditions[c], field + ".conditions[" + std::to_string(c) + "]");
}

// Checks the mode against the parameter's type, because ConditionsHold picks the value to compare
// without complaint. Greater on an int passes, while Equals on a float is refused with a field
// such as transitions[2].conditions[0].mode.
void AnimatorController::ResolveCondition(TransitionCondition& c, const std::string& field) {
    c.parameterIndex = FindParameter(c.parameter);
    if (c.parameterIndex < 0) Fail(field + ".parameter", "no parameter " + c.parameter);
    const AnimatorParameterType type = parameters[c.parameterIndex].type;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool fits = false;
    switch (c.mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot: fits = flag; break;
        case ConditionMode::Greater:
        case ConditionMode::Less: fits = !flag; break;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual: fits = type == AnimatorParameterType::Int; break;
    }
    if (!fits) Fail(field + ".mode", "the mode does not fit parameter " + c.parameter);
}

// Never returns, so callers may use a resolved index straight after their check.
void AnimatorController::Fail(const std::string& field, const std::string& message) const {
    throw ContentError("assets/" + path() + ".json", "", field, message);
}

}  // namespace Engine
