#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/EventCrossings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace Engine {

// Plays an AnimatorController on its object. Animators advance once per frame after Update and the
// per-frame routines, before LateUpdate, by scaled time. Parameters keep their values while the
// object is inactive; enabling restarts the default state.
class Animator final : public Component {
    VR_COMPONENT(Animator)
public:
    Ref<AnimatorController> controller;
    float speed = 1;

    void Reflect(Reflector& r) override;

    // Unknown names and parameters of another type are logged as warnings and leave everything as it was.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    // Also reads a trigger: whether it is set and not yet consumed.
    bool GetBool(const std::string& name) const;

    // Restarts the named state from its beginning.
    void Play(const std::string& stateName);
    const std::string& currentStateName() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
    // Time in the state over the clip's length; past 1 after the first loop.
    float normalizedTime() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The animator module's per-frame step.
    void Evaluate(float deltaTime);

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    bool EnsureBound() const;
    Value* Slot(const std::string& name, AnimatorParameterType type, const char* use) const;
    void EnterState(int index);
    bool TakeTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    float EffectiveSpeed() const;
    const AnimationClip* clip() const;
    void DeliverEvents(const AnimationClip& clip, double from, double to);
    void Deliver(const AnimationEvent& event);

    mutable Handle m_Bound;
    mutable std::vector<Value> m_Values;
    // By state: the transitions it may take, those from any state first, each in the controller's order.
    mutable std::vector<std::vector<int>> m_Leaving;
    mutable int m_State = -1;
    mutable double m_Time = 0;
    mutable bool m_PoseStale = true;  // the state's clip is not bound yet
    uint64_t m_StateSerial = 0;  // changes on every state entry, so stale events stop
    ClipBinding m_Binding;
    std::vector<EventCrossing> m_Crossings;
    std::vector<std::string> m_Unreceived;  // event methods already reported as unhandled
};

}  // namespace Engine
