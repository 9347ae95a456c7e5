#include "engine/core/FrameRate.h"

namespace Engine {

namespace {
int g_Target = FrameRate::kDefaultTarget;
}  // namespace

int FrameRate::target() { return g_Target; }
void FrameRate::SetTarget(int framesPerSecond) { g_Target = framesPerSecond; }

double FramePacer::WaitAfterFrame(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        m_Next = -1;
        return 0;
    }
    const double period = 1.0 / framesPerSecond;
    m_Next = m_Next < 0 || now > m_Next + period ? now + period : m_Next + period;
    return m_Next > now ? m_Next - now : 0;
}

}  // namespace Engine
