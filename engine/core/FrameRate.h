#pragma once

namespace Engine {

// The frame rate a window paces itself to; headless runs go as fast as they can whatever it is.
namespace FrameRate {
inline constexpr int kDefaultTarget = 60;
int target();
// Zero or less: unpaced.
void SetTarget(int framesPerSecond);
}  // namespace FrameRate

// Spaces frames evenly at a target rate from a steady clock in seconds: each frame is due one period
// after the last one's due time, so sleeps that overshoot and frames that vary around the period even
// out. A late frame never waits for a later slot (that would halve the rate of frames just over the
// period); one that is more than a period late becomes the new beat, so the frames after it do not rush.
class FramePacer {
public:
    // How long to wait at the end of the frame ending at `now`.
    double WaitAfterFrame(double now, int framesPerSecond);

private:
    double m_Due = -1;
};

}  // namespace Engine
