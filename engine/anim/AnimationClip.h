#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Curve.h"
#include "engine/core/Reflect.h"
#include <string>
#include <vector>

namespace Engine {

// What one keyed curve drives on its object. Rotation axes are Euler degrees.
enum class ClipProperty {
    PositionX, PositionY, PositionZ,
    RotationX, RotationY, RotationZ,
    ScaleX, ScaleY, ScaleZ,
    Active,
};

struct ClipCurve {
    std::string path;  // "Child/Grandchild" below the animator's object; empty for the object itself
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
    void Reflect(Reflector& r);
};

// A call by name to the components of the animator's object when playback crosses `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    std::string argument;  // empty: called without one
    void Reflect(Reflector& r);
};

// A clip asset: {"type": "AnimationClip", "length": 0.25, "loop": true, "curves": [...], "events": [...]}.
class AnimationClip final : public Asset {
    VR_ASSET(AnimationClip)
public:
    float length = 1;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;

    void Reflect(Reflector& r) override;
    // A clip needs a positive length, and its events lie within it.
    void OnLoaded() override;
};

}  // namespace Engine

VR_ENUM(Engine::ClipProperty, VR_ENUM_VALUE(PositionX), VR_ENUM_VALUE(PositionY), VR_ENUM_VALUE(PositionZ),
        VR_ENUM_VALUE(RotationX), VR_ENUM_VALUE(RotationY), VR_ENUM_VALUE(RotationZ), VR_ENUM_VALUE(ScaleX),
        VR_ENUM_VALUE(ScaleY), VR_ENUM_VALUE(ScaleZ), VR_ENUM_VALUE(Active));
