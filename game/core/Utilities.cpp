/*
 * Stateless helpers that clamp and blend vectors, adjust transforms and renderers, and measure the
 * visible world and the screen. Vectors come in by value and results go back as return values,
 * while transforms and renderers are changed in place through the pointer given, which must not be
 * null. World width is derived from world height, so both follow the main camera at the moment of
 * the call.
 */
#include "game/core/Utilities.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include <chrono>

namespace Corvane::Core::Utilities {

using Engine::Vec3;

namespace {
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

// An angle above 180 is read as a negative one plus 360 and is held to m alone; a lower one is
// held to M alone. With m = -30 and M = 45, 300 becomes 330, 350 stays, and 90 becomes 45.
float ClampAngle(float v, float m, float M) {
    if (v > 180) return v < m + 360 ? m + 360 : std::min(v, 361.0f);
    return v < -1 ? -1 : std::min(v, M);
}
}  // namespace

Vec3 Utilities::Vector3Clamp(Vec3 _pos, Vec3 _minPos, Vec3 _maxPos) {
    Vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = _pos[i] < _minPos[i] ? _minPos[i] : (_pos[i] > _maxPos[i] ? _maxPos[i] : _pos[i]);
    return out;
}

Vec3 Utilities::EulerAngleClamp(Vec3 _pos, Vec3 _minPos, Vec3 _maxPos) {
    return {ClampAngle(_pos.x, _minPos.x, _maxPos.x), ClampAngle(_pos.y, _minPos.y, _maxPos.y),
            ClampAngle(_pos.z, _minPos.z, _maxPos.z)};
}

void Utilities::LerpPosition(Engine::Transform* target, Vec3 _targetPos, float _t) {
    target->SetPosition(glm::mix(target->position(), _targetPos, Engine::Clamp01(_t)));
}

void Utilities::LerpLocalPosition(Engine::Transform* target, Vec3 _targetPos, float _t) {
    target->SetLocalPosition(glm::mix(target->localPosition(), _targetPos, Engine::Clamp01(_t)));
}

void Utilities::LerpLocalRotation(Engine::Transform* target, Vec3 _eulerAngles, float _t) {
    target->SetLocalEulerAngles(glm::mix(target->localEulerAngles(), _eulerAngles, Engine::Clamp01(_t)));
}

// Blends quaternions, so unlike LerpLocalRotation it takes the short way round: from 350 to 10
// degrees it passes through 0.
void Utilities::LerpRotation(Engine::Transform* target, Vec3 _eulerAngles, float _t) {
    target->SetRotation(glm::slerp(target->rotation(), Engine::QuatFromEuler(_eulerAngles), Engine::Clamp01(_t)));
}

// Separate draws in a fixed order keep x, y and z repeatable for a given generator state.
Vec3 Utilities::RandomVector3(float _min, float _max) {
    const float x = Engine::Random::Range(_min, _max);
    const float y = Engine::Random::Range(_min, _max);
    const float z = Engine::Random::Range(_min, _max);
    return {x, y, z};
}

Vec3 Utilities::EditAxis(Vec3 target, Axis _axis, float _value) {
    const int axis = static_cast<int>(_axis);
    // A value cast from outside the enum leaves the vector unchanged instead of indexing past it.
    if (axis >= 0 && axis < 3) target[axis] = _value;
    return target;
}

void Utilities::SetGlobalSpace(Engine::Transform* transform, Vec3 globalScale) {
    // With a local scale of one, the world scale read next is the parents' share alone. Under
    // parents scaled by 2, a wanted 6 then gives a local 3.
    transform->SetLocalScale(Vec3(1));
    transform->SetLocalScale(globalScale / transform->lossyScale());
}

Engine::Renderer* Utilities::ChangeMaterial(Engine::Renderer* target, Engine::Material* _mat, int index) {
    if (index == 0) {
        target->SetSharedMaterial(_mat);
    } else {
        Engine::Log::Error("Utilities.ChangeMaterial: renderer " + target->name() + " has no material at index " +
                           std::to_string(index));
    }
    return target;
}

float Utilities::GetPercent(float _count, float _totalCount) { return _count * 100 / _totalCount; }

// Wall-clock time with a fractional part; it can jump when the system clock is set.
double Utilities::SystemTimeInMilliseconds() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

float Utilities::WorldHeight() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) {
        Engine::Log::Error("Utilities.WorldHeight: there is no main camera");
        return 0;
    }
    // The orthographic size is half the visible height, so 5 gives 10.
    return 2 * camera->orthographicSize();
}

float Utilities::WorldWidth() {
    const Engine::Vec2 screen = Engine::Screen::size();
    return WorldHeight() * screen.x / screen.y;
}

float Utilities::XScale() { return Engine::Screen::size().x / kReferenceWidth; }
float Utilities::YScale() { return Engine::Screen::size().y / kReferenceHeight; }

}  // namespace Corvane::Core::Utilities
