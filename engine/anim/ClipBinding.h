#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include <vector>

namespace Engine {

class Transform;

// A clip's curves bound to the transforms below an animator, applied at a clip time.
class ClipBinding {
public:
    // Paths that name no object are reported once, as warnings, and skipped.
    void Bind(const AnimationClip& clip, Transform& root);
    void Apply(float time) const;

private:
    struct Target {
        Ref<Transform> transform;
        Vec3 restEuler{0};
        std::vector<const ClipCurve*> curves;
        // The last pose's angles, their quaternion and that normalised as the transform keeps it: a
        // turn that holds still is not converted again.
        mutable Vec3 turnedEuler{0};
        mutable Quat turn{1, 0, 0, 0};
        mutable Quat normalTurn{1, 0, 0, 0};
    };
    Target& TargetFor(Transform& t);
    std::vector<Target> m_Targets;
};

}  // namespace Engine
