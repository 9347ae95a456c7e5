#pragma once

namespace Corvane::Feedbacks {

// The player's sound and haptic switches; on when there is no player record.
bool IsSoundOn();
bool IsHapticOn();

}  // namespace Corvane::Feedbacks
