/*
 * Keeps the drawable's size and density in one function-local state, built at first use, so reads
 * before a Set give the defaults.
 */
#include "engine/core/Screen.h"

namespace Engine {

namespace {
struct ScreenState {
    Vec2 size{1080, 1920};
    float dpi = 440;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

Vec2 Screen::size() { return S().size; }
float Screen::dpi() { return S().dpi; }

void Screen::Set(Vec2 sizePixels, float dpi) {
    S().size = sizePixels;
    S().dpi = dpi;
}

void Screen::Reset() { S() = ScreenState{}; }

}  // namespace Engine
