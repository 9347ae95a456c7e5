#include "engine/anim/ClipBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include <algorithm>

namespace Engine {

namespace {
// Active keys hold their value until the next key.
float Stepped(const AnimationCurve& curve, float time) {
    float value = curve.keys.empty() ? 1.0f : curve.keys.front().value;
    for (const Keyframe& k : curve.keys)
        if (k.time <= time) value = k.value;
    return value;
}

int Axis(ClipProperty p) { return static_cast<int>(p) % 3; }
}  // namespace

void ClipBinding::Bind(const AnimationClip& clip, Transform& root) {
    m_Targets.clear();
    for (const ClipCurve& curve : clip.curves) {
        Transform* t = curve.path.empty() ? &root : root.Find(curve.path);
        if (!t) {
            Log::Warning("Animator on " + root.gameObject()->Path() + ": clip " + clip.name() +
                         " animates a missing object " + curve.path);
            continue;
        }
        TargetFor(*t).curves.push_back(&curve);
    }
}

ClipBinding::Target& ClipBinding::TargetFor(Transform& t) {
    for (Target& target : m_Targets)
        if (target.transform.Get() == &t) return target;
    // Axes a clip leaves alone keep the pose the object had when bound; reading Euler angles back
    // each frame could flip them to an equivalent triple.
    m_Targets.push_back({Ref<Transform>(&t), t.localEulerAngles(), {}});
    return m_Targets.back();
}

void ClipBinding::Apply(float time) const {
    for (const Target& target : m_Targets) {
        Transform* t = target.transform.Get();
        if (!t) continue;
        Vec3 position = t->localPosition(), euler = target.restEuler, scale = t->localScale();
        bool moved = false, turned = false, scaled = false;
        for (const ClipCurve* c : target.curves) {
            if (c->property == ClipProperty::Active) {
                t->gameObject()->SetActive(Stepped(c->curve, time) > 0.5f);
                continue;
            }
            const float v = c->curve.Evaluate(time);
            if (c->property <= ClipProperty::PositionZ) {
                position[Axis(c->property)] = v;
                moved = true;
            } else if (c->property <= ClipProperty::RotationZ) {
                euler[Axis(c->property)] = v;
                turned = true;
            } else {
                scale[Axis(c->property)] = v;
                scaled = true;
            }
        }
        // A pose that holds still is not written again: a write marks the transform, and all below it, moved.
        if (moved && position != t->localPosition()) t->SetLocalPosition(position);
        if (turned) {
            if (euler != target.turnedEuler) {
                target.turnedEuler = euler;
                target.turn = QuatFromEuler(euler);
                target.normalTurn = glm::normalize(target.turn);
            }
            if (target.normalTurn != t->localRotation()) t->SetLocalRotation(target.turn);
        }
        if (scaled && scale != t->localScale()) t->SetLocalScale(scale);
    }
}

}  // namespace Engine
