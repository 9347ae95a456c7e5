/*
 * Keeps the list of enabled animators and steps them once per frame, tolerating animators that
 * come and go while the list is being walked.
 */
#include "engine/anim/AnimatorModule.h"
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_MODULE(AnimatorModule, 40);

void AnimatorModule::Add(Animator& animator) {
    if (std::find(m_Animators.begin(), m_Animators.end(), &animator) == m_Animators.end())
        m_Animators.push_back(&animator);
}

// Leaves a null instead of erasing, so positions hold during a pass: if A disables B in [A, B, C],
// C is still reached at index 2.
void AnimatorModule::Remove(Animator& animator) {
    std::replace(m_Animators.begin(), m_Animators.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimatorModule::BeforeLateUpdate() {
    const float dt = Time::deltaTime();
    // Animators enabled by an event of this pass start on the next one.
    const size_t count = m_Animators.size();
    // Walks by index because Add may reallocate the vector mid-pass.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = m_Animators[i];
        if (a && !a->IsPendingDestroy()) Runtime::Get().Guard(*a, "Animator", [a, dt] { a->Evaluate(dt); });
    }
    std::erase(m_Animators, nullptr);
}

}  // namespace Engine
