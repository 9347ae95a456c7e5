#pragma once
#include "engine/core/Math.h"

namespace Engine {

// The drawable's size in pixels and its density; the window driver keeps it current.
// Headless (and until a window reports): 1080 x 1920 at 440 dpi.
class Screen {
public:
    static Vec2 size();
    static float dpi();
    static void Set(Vec2 sizePixels, float dpi);
    static void Reset();
};

}  // namespace Engine
