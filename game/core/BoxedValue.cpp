#include "game/core/BoxedValue.h"
#include "engine/core/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Corvane::Managers {

nlohmann::json BoxedValue::ObjectToJson(const std::any& value) {
    Engine::Object* object = std::any_cast<const Engine::Ref<Engine::Object>&>(value).Get();
    if (auto* go = dynamic_cast<Engine::GameObject*>(object)) return go->name();
    if (auto* component = dynamic_cast<Engine::Component*>(object)) return component->name();
    if (auto* asset = dynamic_cast<Engine::Asset*>(object)) return asset->name();
    return nlohmann::json();
}

}  // namespace Corvane::Managers
