/*
 * Hashes the JSON text of a game object and its components, so states that dump to the same text
 * get the same 64-bit value.
 */
#include "engine/content/ObjectHash.h"
#include "engine/content/Json.h"
#include "engine/core/GameObject.h"

namespace Engine::Content {

namespace {
uint64_t Fnv1a(const std::string& text) {
    uint64_t hash = 14695981039346656037ull;
    // Unsigned, so that bytes above 127 do not sign-extend into the upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}
}  // namespace

uint64_t HashObjectState(GameObject& go) {
    nlohmann::ordered_json state = ToJson(go);
    nlohmann::ordered_json& components = state["components"] = nlohmann::ordered_json::array();
    for (const auto& c : go.components())
        components.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", ToJson(*c)}});
    return Fnv1a(state.dump());
}

}  // namespace Engine::Content
