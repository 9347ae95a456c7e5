#pragma once

namespace Engine {

// The frame rate a window paces itself to; headless runs go as fast as they can whatever it is.
namespace FrameRate {
inline constexpr int kDefaultTarget = 60;
int target();
// Zero or less: unpaced.
void SetTarget(int framesPerSecond);
}  // namespace FrameRate

// Spaces frames evenly at a target rate from a steady clock in seconds. A frame that runs late
// starts the count again, so the frames after it do not rush to catch up.
class FramePacer {
public:
    // How long to wait at the end of the frame ending at `now`.
    double WaitAfterFrame(double now, int framesPerSecond);

private:
    double m_Next = -1;
};

}  // namespace Engine
