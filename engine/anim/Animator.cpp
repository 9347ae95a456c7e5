/*
 * Runs a state machine of clips. Each Evaluate takes at most one transition, binds the state's
 * clip if the pose is stale, advances the time, applies the pose and then calls the events that
 * were crossed. Parameter setters only store values, which the next step's transition test reads.
 * EnsureBound builds the per-controller data on demand, so code that indexes by m_State or into
 * m_Values must run after it has returned true. Apart from that binding, states change through
 * EnterState, whose serial tells a running event pass to stop.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>
#include <cmath>

namespace Engine {

VR_REGISTER_COMPONENT(Animator);
// Deliver looks methods up by name in the type registry, so a clip's event can name these; an
// event calling Play redirects the animator that is delivering it.
VR_REGISTER_METHOD(Animator, SetTrigger);
VR_REGISTER_METHOD(Animator, ResetTrigger);
VR_REGISTER_METHOD(Animator, Play);

namespace {
const char* TypeWord(AnimatorParameterType type) {
    return EnumNames<AnimatorParameterType>::Get().NameOf(static_cast<int64_t>(type));
}

// The outer -1 pass puts any-state transitions ahead of the state's own. With fromIndex values 0,
// -1, 1, 0, state 0 gets {1, 0, 3} and state 1 gets {1, 2}. TakeTransition stops at the first that
// passes, so this order is the priority.
std::vector<std::vector<int>> TransitionsByState(const AnimatorController& c) {
    std::vector<std::vector<int>> leaving(c.states.size());
    for (size_t state = 0; state < leaving.size(); ++state)
        for (const int from : {-1, static_cast<int>(state)})
            for (size_t i = 0; i < c.transitions.size(); ++i)
                if (c.transitions[i].fromIndex == from) leaving[state].push_back(static_cast<int>(i));
    return leaving;
}
}  // namespace

void Animator::Reflect(Reflector& r) {
    r.Field("controller", controller);
    r.Field("speed", speed);
}

// Const because getters may be the first to bind; the fields it fills are mutable for that reason.
// A different controller resets parameters to their defaults and playback to the default state.
// With no controller the old data stays, so putting the same one back resumes with the old values.
bool Animator::EnsureBound() const {
    const AnimatorController* c = controller.Get();
    if (!c) return false;
    if (m_Bound == c->GetHandle()) return true;
    m_Bound = c->GetHandle();
    m_Values.assign(c->parameters.size(), {});
    for (size_t i = 0; i < c->parameters.size(); ++i) {
        const AnimatorParameter& p = c->parameters[i];
        m_Values[i] = {p.defaultFloat, p.defaultInt, p.defaultBool};
    }
    m_Leaving = TransitionsByState(*c);
    m_State = c->defaultStateIndex();
    m_Time = 0;
    m_PoseStale = true;
    return true;
}

// Returns null after logging when the name or type does not fit, and callers then do nothing or
// return a neutral value. The pointer goes into m_Values, so it must not be kept across a rebind,
// which reassigns that vector.
Animator::Value* Animator::Slot(const std::string& name, AnimatorParameterType type, const char* use) const {
    if (!EnsureBound()) {
        Log::Warning("Animator on " + gameObject()->Path() + " has no controller; " + use + " " + name + " is ignored");
        return nullptr;
    }
    const AnimatorController& c = *controller.Get();
    const int index = c.FindParameter(name);
    if (index < 0) {
        Log::Warning("Parameter '" + name + "' does not exist (animator on " + gameObject()->Path() + ")");
        return nullptr;
    }
    const AnimatorParameterType actual = c.parameters[index].type;
    const bool flagRead = type == AnimatorParameterType::Bool && actual == AnimatorParameterType::Trigger;
    if (actual != type && !flagRead) {
        Log::Warning(std::string("Parameter '") + name + "' is a " + TypeWord(actual) + ", not a " + TypeWord(type) +
                     " (animator on " + gameObject()->Path() + ")");
        return nullptr;
    }
    return &m_Values[index];
}

void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = Slot(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = Slot(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = Slot(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetTrigger(const std::string& name) {
    if (Value* v = Slot(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = Slot(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = Slot(name, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = Slot(name, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = Slot(name, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}

void Animator::Play(const std::string& stateName) {
    if (!EnsureBound()) return;
    const int index = controller->FindState(stateName);
    if (index < 0) {
        Log::Warning("Animator on " + gameObject()->Path() + " has no state " + stateName);
        return;
    }
    EnterState(index);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return EnsureBound() ? controller->states[m_State].name : none;
}

// Without a controller or clip the result is 1, so an exit time of 1 or less is met at once in a
// state that has no clip.
float Animator::normalizedTime() const {
    const AnimationClip* c = EnsureBound() ? clip() : nullptr;
    return c ? static_cast<float>(m_Time / c->length) : 1.0f;
}

// Needs a successful EnsureBound first, as m_State is -1 until then. Null when the state has no
// clip.
const AnimationClip* Animator::clip() const { return controller->states[m_State].clip.Get(); }

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
    // Only the state restarts here; m_Values is left alone unless the controller changed.
    if (EnsureBound()) EnterState(controller->defaultStateIndex());
    // Registered even without a controller, so one assigned later starts playing at the next step.
    if (auto* module = Runtime::Get().GetModule<AnimatorModule>()) module->Add(*this);
}

void Animator::OnDisable() {
    if (auto* module = Runtime::Get().GetModule<AnimatorModule>()) module->Remove(*this);
}

// The serial changes even when the same state is entered again, so a restart also ends the event
// pass in progress. Binding the clip waits for the next Evaluate.
void Animator::EnterState(int index) {
    m_State = index;
    m_Time = 0;
    ++m_StateSerial;
    m_PoseStale = true;
}

// Indexes without checks because loading the controller has resolved every condition's parameter.
// An empty list holds, which leaves the exit time as the only test.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    const AnimatorController& c = *controller.Get();
    for (const TransitionCondition& cond : t.conditions) {
        const int p = cond.parameterIndex;
        const Value& v = m_Values[p];
        const float number = c.parameters[p].type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (cond.mode) {
            case ConditionMode::If: holds = v.b; break;
            case ConditionMode::IfNot: holds = !v.b; break;
            case ConditionMode::Greater: holds = number > cond.threshold; break;
            case ConditionMode::Less: holds = number < cond.threshold; break;
            // The threshold is stored as a float, so it is rounded to the nearest integer before
            // comparing: 1.9999 matches 2, and 2.5 matches 3.
            case ConditionMode::Equals: holds = v.i == static_cast<int>(std::lround(cond.threshold)); break;
            case ConditionMode::NotEqual: holds = v.i != static_cast<int>(std::lround(cond.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

// Triggers are cleared only once the exit time and all conditions have passed, so a trigger set
// early stays set until its transition can be taken. Returning after the first match limits a step
// to one transition.
bool Animator::TakeTransition() {
    const AnimatorController& c = *controller.Get();
    for (const int index : m_Leaving[static_cast<size_t>(m_State)]) {
        const AnimatorTransition& t = c.transitions[static_cast<size_t>(index)];
        if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        for (const TransitionCondition& cond : t.conditions) {
            const int p = cond.parameterIndex;
            if (c.parameters[p].type == AnimatorParameterType::Trigger) m_Values[p].b = false;
        }
        EnterState(t.toIndex);
        return true;
    }
    return false;
}

// The three factors multiply: 2 * 0.5 * 1.5 plays at 1.5. A negative product plays backwards, and
// zero holds the pose and crosses no events.
float Animator::EffectiveSpeed() const {
    const AnimatorState& s = controller->states[m_State];
    const float multiplier = s.speedParameterIndex < 0 ? 1.0f : m_Values[s.speedParameterIndex].f;
    return speed * s.speed * multiplier;
}

void Animator::Evaluate(float deltaTime) {
    if (!EnsureBound()) return;
    // Comes before the time advances, so a state entered here already plays this frame's delta,
    // starting from 0.
    TakeTransition();
    const AnimationClip* c = clip();
    if (m_PoseStale) {
        if (c) m_Binding.Bind(*c, *transform());
        else m_Binding = {};
        m_PoseStale = false;
    }
    const double from = m_Time;
    double to = from + static_cast<double>(deltaTime) * EffectiveSpeed();
    // A clip that does not loop stops at either end. At 0.9 of a 1 second clip, a step of 0.2
    // gives 1.0, and later forward steps have from equal to to.
    if (c && !c->loop) to = std::clamp(to, 0.0, static_cast<double>(c->length));
    // Stored before events are delivered, so a receiver reads the new time and a Play it calls is
    // not overwritten.
    m_Time = to;
    if (!c) return;
    // m_Time stays unwrapped for loops and only the sampling time is folded into the clip. With
    // length 0.25, 0.6 becomes 0.1 and -0.05 becomes 0.2; floor keeps backward playback in range.
    const double wrapped = c->loop ? to - std::floor(to / c->length) * c->length : to;
    m_Binding.Apply(static_cast<float>(wrapped));
    DeliverEvents(*c, from, to);
}

void Animator::DeliverEvents(const AnimationClip& c, double from, double to) {
    CollectCrossings(c, from, to, m_Crossings);
    // Taken before the first call, so that any state entry made by a receiver shows up as a
    // difference.
    const uint64_t serial = m_StateSerial;
    for (const EventCrossing& crossing : m_Crossings) {
        // A receiver may destroy, disable or redirect this animator; the rest of the pass is then void.
        if (IsPendingDestroy() || !isActiveAndEnabled() || serial != m_StateSerial) return;
        Deliver(c.events[crossing.event]);
    }
}

// Calls the event's method on every component that has it. Handles are gathered first because a
// receiver may add or destroy components, which would upset a walk over the live list; components
// added meanwhile are not called.
void Animator::Deliver(const AnimationEvent& event) {
    std::vector<Handle> receivers;
    for (const auto& component : gameObject()->components()) receivers.push_back(component->GetHandle());
    const std::string* argument = event.argument.empty() ? nullptr : &event.argument;
    bool received = false;
    for (Handle h : receivers) {
        auto* component = dynamic_cast<Component*>(HandleTable::Resolve(h));
        if (!component || component->IsPendingDestroy()) continue;
        const MethodInvoker* invoke = TypeRegistry::FindMethod(*component, event.function);
        if (!invoke) continue;
        // Having the method is what counts as receiving, whatever the call itself does.
        received = true;
        Runtime::Get().Guard(*component, "AnimationEvent", [&] { (*invoke)(*component, argument); });
    }
    // Each unhandled method name is reported once per animator, not on every loop of the clip.
    if (received || std::find(m_Unreceived.begin(), m_Unreceived.end(), event.function) != m_Unreceived.end()) return;
    m_Unreceived.push_back(event.function);
    Log::Warning("AnimationEvent '" + event.function + "' on " + gameObject()->Path() + " has no receiver");
}

}  // namespace Engine
