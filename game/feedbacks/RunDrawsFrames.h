#pragma once
#include "engine/core/Runtime.h"

namespace Corvane::Feedbacks {

// Whether this run draws pictures at all (a window, or a test that records its frames), though maybe
// not this frame: a screenshot run draws only its last moments, and what started before them shows.
// Effects that are only seen make nothing in a run that never draws.
inline bool RunDrawsFrames() {
    if (!Engine::Runtime::Exists()) return false;
    const Engine::RuntimeOptions& o = Engine::Runtime::Get().options();
    return !o.headless || o.recordHeadlessFrames;
}

}  // namespace Corvane::Feedbacks
