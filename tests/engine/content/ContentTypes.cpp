/*
 * Defines the hooks and the field list of the content test types and registers those types with
 * the engine. Hooks append to one shared journal, from which tests read the order of calls.
 */
#include "tests/engine/content/ContentTypes.h"
#include "engine/core/TypeRegistry.h"

namespace ContentTest {

// The static is created on the first call and lives until the program ends, so entries carry over
// between tests unless they are cleared.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// targetSeenInAwake and hits are left out on purpose of being test records, not content.
void Probe::Reflect(Reflector& r) {
    r.Field("flag", flag);
    r.Field("count", count);
    r.Field("big", big);
    r.Field("speed", speed);
    r.Field("precise", precise);
    r.Field("label", label);
    r.Field("v2", v2);
    r.Field("v3", v3);
    r.Field("v4", v4);
    r.Field("rot", rot);
    r.Field("tint", tint);
    r.Field("mask", mask);
    r.Field("mood", mood);
    r.Field("curve", curve);
    r.Field("gradient", gradient);
    r.Field("onHit", onHit);
    r.Field("spawn", spawn);
    r.Field("target", target);
    r.Field("other", other);
    r.Field("anchor", anchor);
    r.Field("settings", settings);
    r.Field("stat", stat);
    r.Field("numbers", numbers);
    r.Field("stats", stats);
    r.Field("targets", targets);
}

void Probe::Awake() {
    // An unset target is recorded as an empty string, so it is not dereferenced.
    targetSeenInAwake = target ? target->name() : "";
    Journal().push_back(name() + ".Awake");
}
void Probe::OnEnable() { Journal().push_back(name() + ".OnEnable"); }
void Probe::Start() { Journal().push_back(name() + ".Start"); }

// Registration stands here and not in the header, so that including the header in several test
// files does not repeat it.
VR_REGISTER_COMPONENT(Probe);
VR_REGISTER_METHOD(Probe, Hit);
VR_REGISTER_METHOD(Probe, HitBy);
VR_REGISTER_ASSET(Settings);
VR_REGISTER_ASSET(OtherAsset);

}  // namespace ContentTest
