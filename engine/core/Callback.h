#pragma once
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace Engine {

// One wired call: a target object and the name of a method its type registered.
struct PersistentCall {
    RefBase target;
    std::string method;
    bool hasArgument = false;
    std::string argument;
};

// A list of persistent calls plus calls added by code; Invoke runs them in that order.
struct PersistentCallback {
    std::vector<PersistentCall> calls;
    Listeners<> runtime;

    void AddListener(Listeners<>::Listener fn) { runtime.Add(std::move(fn)); }
    // Calls whose target is gone are skipped; a method that is not registered is logged as an error.
    void Invoke();
};

}  // namespace Engine
