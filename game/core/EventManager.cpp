/*
 * Keeps a shared, read-only list of listeners per event name and calls them one after another when
 * the name is raised. Subscribing and unsubscribing build a changed copy and swap it in, so a
 * raise under way is not disturbed. The static methods go through the singleton instance and do
 * nothing to the lists when there is none.
 */
#include "game/core/EventManager.h"
#include "engine/core/AppOptions.h"
#include "engine/core/TypeRegistry.h"
#include <cstdio>
#include <nlohmann/json.hpp>

namespace Corvane::Managers {

VR_REGISTER_COMPONENT(EventManager);

namespace {
void TraceEvent(const std::string& name, const EventPayload* params) {
    const std::string line = "event " + name + " " + (params ? params->ToJson().dump() : std::string("null")) + "\n";
    std::fputs(line.c_str(), stderr);
}
}  // namespace

void EventManager::Awake() {
    SetInstance();
    Init();
}

void EventManager::Init() {
    // Reached from Awake and from each StartListening; the test keeps listeners that subscribed
    // earlier from being wiped.
    if (!EventDictionary) EventDictionary.emplace();
}

void EventManager::StartListening(const std::string& _eventName, const EventListener& _listener) {
    EventManager* bus = Instance();
    if (!bus) return;
    bus->Init();
    ListenerList& list = (*bus->EventDictionary)[_eventName];
    auto grown = list ? std::make_shared<std::vector<EventListener>>(*list)
                      : std::make_shared<std::vector<EventListener>>();
    grown->push_back(_listener);
    list = std::move(grown);
}

void EventManager::StopListening(const std::string& _eventName, const EventListener& _listener) {
    EventManager* bus = Instance();
    if (!bus || !bus->EventDictionary) return;
    auto entry = bus->EventDictionary->find(_eventName);
    if (entry == bus->EventDictionary->end() || !entry->second) return;
    const std::vector<EventListener>& current = *entry->second;
    // Searches from the back and removes one match only, so of a listener subscribed twice the
    // later entry goes: A, B, A becomes A, B.
    for (size_t i = current.size(); i-- > 0;) {
        if (!(current[i] == _listener)) continue;
        auto shrunk = std::make_shared<std::vector<EventListener>>(current);
        shrunk->erase(shrunk->begin() + static_cast<std::ptrdiff_t>(i));
        entry->second = std::move(shrunk);
        return;
    }
}

void EventManager::TriggerEvent(const std::string& _eventName, const EventPayload* _params) {
    // Traced before the bus is looked up, so raises that nobody hears show up too.
    if (Engine::CurrentOptions().traceEvents) TraceEvent(_eventName, _params);
    EventManager* bus = Instance();
    if (!bus || !bus->EventDictionary) return;
    auto entry = bus->EventDictionary->find(_eventName);
    if (entry == bus->EventDictionary->end()) return;
    // This copy keeps the list alive while listeners change it. `entry` must not be used past
    // here, since a listener subscribing to a new name may rehash the map.
    const ListenerList listeners = entry->second;
    if (!listeners) return;
    for (const EventListener& listener : *listeners) listener(_params);
}

}  // namespace Corvane::Managers
