#pragma once
#include "engine/core/Module.h"
#include <vector>

namespace Engine {

class Animator;

// Advances every enabled animator once per frame, between Update (and its routines) and LateUpdate,
// in the order they were enabled.
class AnimatorModule final : public Module {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    void BeforeLateUpdate() override;

private:
    std::vector<Animator*> m_Animators;  // null where one left during a pass
};

}  // namespace Engine
