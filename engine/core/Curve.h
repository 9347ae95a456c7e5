#pragma once
#include <vector>

namespace Engine {

enum class WrapMode { Clamp = 0, Loop = 1, PingPong = 2 };

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// Keys evaluated as cubic Hermite segments; outside the keys the wrap modes apply.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;
    void AddKey(float time, float value);
    int length() const { return static_cast<int>(keys.size()); }
};

}  // namespace Engine
