/*
 * Stores the target frame rate and derives each frame's wait from a running due time.
 */
#include "engine/core/FrameRate.h"

namespace Engine {

namespace {
int g_Target = FrameRate::kDefaultTarget;
}  // namespace

int FrameRate::target() { return g_Target; }
void FrameRate::SetTarget(int framesPerSecond) { g_Target = framesPerSecond; }

double FramePacer::WaitAfterFrame(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        m_Due = -1;
        return 0;
    }
    const double period = 1.0 / framesPerSecond;
    const double due = m_Due < 0 ? now : m_Due + period;
    // At 60 frames per second with due 1.000, ending at 1.010 keeps 1.000 as the beat; ending at
    // 1.020 restarts it there.
    m_Due = now < due + period ? due : now;
    return now < due ? due - now : 0;
}

}  // namespace Engine
