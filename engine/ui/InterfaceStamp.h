#pragma once
#include "engine/core/Math.h"
#include <cstdint>
#include <vector>

namespace Engine {

class Canvas;

// Something the layout, the pointer hits and the drawing of canvases read changed, other than a
// laid-out transform: a rect, a scaler, a graphic's hit flag, a group, a mask, an interface
// component coming or going.
void CanvasContentChanged();
uint64_t CanvasContentChanges();
// Something only the drawing reads changed: a graphic's colour, tint, content or texture, a group's alpha.
void CanvasLookChanged();
uint64_t CanvasLookChanges();
// Sets a field canvases read, telling them when its value changes.
template <class T>
void SetCanvasField(T& field, const T& value, void (*changed)() = CanvasContentChanged) {
    if (field != value) changed();
    field = value;
}

// What the interface's kept layout, hit targets and drawing were made from: while a fresh stamp equals
// the one they were made under (and, for the drawing, the look changes are the same), nothing they
// read has changed.
struct InterfaceStamp {
    uint64_t contentChanges = 0;
    uint64_t transformChanges = 0;
    Vec2 screen{0, 0};
    std::vector<Canvas*> shownRoots;  // bottom first
    bool operator==(const InterfaceStamp&) const = default;

    // The stamp as things stand; `roots` are the live root canvases, bottom first.
    void Take(const std::vector<Canvas*>& roots);
};

}  // namespace Engine
