/*
 * Turns a boxed value into JSON by trying its stored type first as a scene object reference, then
 * against a fixed list of plain types.
 */
#include "game/core/BoxedValue.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include <nlohmann/json.hpp>

namespace Corvane::Managers {

namespace {

// A null pointer fails the three casts and gives JSON null, as does an object of another kind.
nlohmann::json ObjectToJson(Engine::Object* object) {
    if (auto* go = dynamic_cast<Engine::GameObject*>(object)) return go->name();
    if (auto* component = dynamic_cast<Engine::Component*>(object)) return component->name();
    if (auto* asset = dynamic_cast<Engine::Asset*>(object)) return asset->name();
    return nlohmann::json();
}

template <class... Types>
bool PlainToJson(const std::any& value, nlohmann::json& out) {
    // The fold stops at the first type that matches exactly, without conversions; with no match
    // `out` keeps what the caller put there, which is null in ToJson.
    return ((value.type() == typeid(Types) ? (out = std::any_cast<const Types&>(value), true) : false) || ...);
}

}  // namespace

nlohmann::json BoxedValue::ToJson() const {
    if (const auto* ref = std::any_cast<Engine::Ref<Engine::Object>>(&m_Value)) return ObjectToJson(ref->Get());
    nlohmann::json out;
    PlainToJson<bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                long long, unsigned long long, float, double, long double, std::string>(m_Value, out);
    return out;
}

}  // namespace Corvane::Managers
