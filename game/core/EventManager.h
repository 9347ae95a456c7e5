#pragma once
#include "game/core/EventListener.h"
#include "game/core/EventPayload.h"
#include "game/core/SingletonComponent.h"
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Corvane::Managers {

// The named-event bus. Delivery is synchronous, in registration order.
class EventManager : public Core::Utilities::SingletonComponent<EventManager> {
    VR_COMPONENT(EventManager)
public:
    // A list is replaced, never changed in place, so a raise keeps walking the list it started with.
    using ListenerList = std::shared_ptr<const std::vector<EventListener>>;

    void Awake() override;
    void Init();

    static void StartListening(const std::string& _eventName, const EventListener& _listener);
    static void StopListening(const std::string& _eventName, const EventListener& _listener);
    // `_params` may be null; every listener receives that very map. A listener's failure ends the
    // delivery and passes on to the raiser.
    static void TriggerEvent(const std::string& _eventName, const EventPayload* _params = nullptr);
    static void TriggerEvent(const std::string& _eventName, const EventPayload& _params) {
        TriggerEvent(_eventName, &_params);
    }

    std::optional<std::unordered_map<std::string, ListenerList>> EventDictionary;
};

}  // namespace Corvane::Managers
