// The input-script loader: any text is a list of events or one InputScriptError.
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const auto events = Engine::ParseInputScript(Fuzz::Text(data, size), "script.json");
        for (size_t i = 1; i < events.size(); ++i)
            Fuzz::Require(events[i - 1].time <= events[i].time, "events out of time order");
    } catch (const Engine::InputScriptError&) {
    }
    return 0;
}
