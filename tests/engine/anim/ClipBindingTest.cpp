#include "engine/anim/ClipBinding.h"
#include "engine/core/GameObject.h"
#include "tests/harness/Harness.h"
#include <gtest/gtest.h>

namespace {

using Engine::ClipProperty;

Engine::ClipCurve Curve(ClipProperty property, std::vector<Engine::Keyframe> keys) {
    Engine::ClipCurve curve;
    curve.property = property;
    curve.curve.keys = std::move(keys);
    return curve;
}

// The axes turn in turns, one holding while another moves, and the clip jumps back to its start: each
// pose is the conversion of that moment's three angles, to the bit.
TEST(ClipBinding, TurnsAreTheConversionOfEachMomentsAngles) {
    ::Test::Harness h;
    Engine::AnimationClip clip;
    clip.length = 2;
    clip.curves = {Curve(ClipProperty::RotationX, {{0, 0, 90, 90}, {1, 90, 0, 0}, {2, 90, 0, 0}}),
                   Curve(ClipProperty::RotationY, {{0, 30, 0, 0}, {1, 30, 0, 0}, {2, -60, 0, 0}}),
                   Curve(ClipProperty::RotationZ, {{0, 15, 0, 0}, {2, 15, 0, 0}})};
    Engine::Transform* joint = Engine::GameObject::Create("Joint")->transform();
    Engine::ClipBinding binding;
    binding.Bind(clip, *joint);
    for (const float time : {0.0f, 0.3f, 0.7f, 1.0f, 1.0f, 1.4f, 2.0f, 0.0f, 0.5f, 1.6f}) {
        SCOPED_TRACE(time);
        binding.Apply(time);
        const Engine::Vec3 euler{clip.curves[0].curve.Evaluate(time), clip.curves[1].curve.Evaluate(time),
                                 clip.curves[2].curve.Evaluate(time)};
        EXPECT_EQ(joint->localRotation(), glm::normalize(Engine::QuatFromEuler(euler)));
    }
}

}  // namespace
