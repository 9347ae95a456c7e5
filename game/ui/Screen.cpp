/*
 * Picks the canvas scaler's match value from the physical size of the screen.
 */
#include "game/ui/Screen.h"
#include <cmath>

namespace Corvane::Core::UI {

namespace {
constexpr float kTabletDiagonalInches = 7.5f;
}

// 1536 by 2048 pixels at 264 dpi make a diagonal of about 9.7 inches, which gives 1.
float DeviceMatchWidthOrHeight(Engine::Vec2 pixels, float dpi) {
    const float width = pixels.x / dpi, height = pixels.y / dpi;
    const float diagonal = std::sqrt(width * width + height * height);
    return diagonal >= kTabletDiagonalInches ? 1.0f : 0.0f;
}

}  // namespace Corvane::Core::UI
