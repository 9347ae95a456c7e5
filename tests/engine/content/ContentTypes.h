/*
 * Declares the assets and the component that the content tests load, copy and inspect. Each
 * Reflect passes its fields by name to a Reflector, the one route by which values get in and out.
 * Members left out of Reflect, such as loadedCalls and hits, count what happened to an object and
 * are not part of its content.
 */
#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Callback.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Reflect.h"
#include "engine/core/Template.h"
#include <string>
#include <vector>

// Types with one field of each kind the reflection knows, for the content tests.
namespace ContentTest {

using namespace Engine;

// The values jump from 0 to 3, so an enumerator's value differs from its place in the list.
enum class Mood { Calm = 0, Angry = 3 };

struct Stat {
    std::string label;
    int32_t amount = 0;
    // A plain struct needs no base class or registration to be a field or a vector element; this
    // member is enough.
    void Reflect(Reflector& r) {
        r.Field("label", label);
        r.Field("amount", amount);
    }
};

class Settings final : public Asset {
    VR_ASSET(Settings)
public:
    float speed = 1;
    Vec3 offset{0, 0, 0};
    std::vector<Stat> stats;
    // May lead back to this asset, directly or through others.
    Ref<Settings> next;
    // Tells a fresh load from a repeated one, since OnLoaded raises it.
    int loadedCalls = 0;
    void Reflect(Reflector& r) override {
        r.Field("speed", speed);
        r.Field("offset", offset);
        r.Field("stats", stats);
        r.Field("next", next);
    }
    void OnLoaded() override { ++loadedCalls; }
};

// Has no fields of its own and is not a Settings.
class OtherAsset final : public Asset {
    VR_ASSET(OtherAsset)
};

// Records its hooks into a shared journal, as "<object>.<hook>".
std::vector<std::string>& Journal();

class Probe final : public Component {
    VR_COMPONENT(Probe)
public:
    bool flag = false;
    // This default, like those of speed and label, is not zero or empty, so a field the content
    // leaves out can be told from one that was cleared.
    int32_t count = 3;
    int64_t big = 0;
    float speed = 7.5f;
    double precise = 0;
    std::string label = "probe";
    Vec2 v2{0, 0};
    Vec3 v3{0, 0, 0};
    Vec4 v4{0, 0, 0, 0};
    Quat rot{1, 0, 0, 0};
    Color tint = Color::White();
    LayerMask mask;
    Mood mood = Mood::Calm;
    AnimationCurve curve;
    Gradient gradient;
    PersistentCallback onHit;
    TemplateRef spawn;
    Ref<GameObject> target;
    Ref<Probe> other;
    Ref<Transform> anchor;
    Ref<Settings> settings;
    Stat stat;
    std::vector<int32_t> numbers;
    std::vector<Stat> stats;
    std::vector<Ref<GameObject>> targets;

    // What Awake saw through `target`, to show references resolve before any object wakes.
    std::string targetSeenInAwake;
    // Belongs to one object, so it shows which copy a callback reached.
    int hits = 0;

    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Hit() { ++hits; }
    void HitBy(int n) { hits += n; }
};

}  // namespace ContentTest

// Stands outside the namespace, hence the qualified enum name. An enumerator added to Mood needs
// an entry here as well.
VR_ENUM(ContentTest::Mood, VR_ENUM_VALUE(Calm), VR_ENUM_VALUE(Angry));
