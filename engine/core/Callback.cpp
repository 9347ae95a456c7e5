/*
 * Runs a callback's wired calls, finding each method by name at call time, then its code-added
 * listeners.
 */
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

void PersistentCallback::Invoke() {
    for (const PersistentCall& call : calls) {
        Object* target = call.target.GetObject();
        // Checked just before each call, since an earlier one in the list may have destroyed this
        // target.
        if (!target || target->IsPendingDestroy()) continue;
        const MethodInvoker* invoker = TypeRegistry::FindMethod(*target, call.method);
        if (!invoker) {
            Log::Error(std::string("callback method ") + call.method + " is not registered on " + target->TypeName());
            continue;
        }
        (*invoker)(*target, call.hasArgument ? &call.argument : nullptr);
    }
    runtime.Invoke();
}

}  // namespace Engine
