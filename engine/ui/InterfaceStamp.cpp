/*
 * Keeps the running change counts and gathers the content count, transform count, screen size and
 * shown roots into a stamp, so that comparing two stamps tells whether any of these moved.
 */
#include "engine/ui/InterfaceStamp.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasWalk.h"

namespace Engine {

namespace {
// Starts above the 0 of a default stamp, so a stamp not yet taken does not look current.
uint64_t g_ContentChanges = 1;
uint64_t g_LookChanges = 1;
}  // namespace

void CanvasContentChanged() { ++g_ContentChanges; }
uint64_t CanvasContentChanges() { return g_ContentChanges; }
void CanvasLookChanged() { ++g_LookChanges; }
uint64_t CanvasLookChanges() { return g_LookChanges; }

void InterfaceStamp::Take(const std::vector<Canvas*>& roots) {
    contentChanges = g_ContentChanges;
    transformChanges = Transform::laidOutChanges();
    screen = Screen::size();
    shownRoots.clear();
    for (Canvas* canvas : roots)
        if (CanvasShown(*canvas)) shownRoots.push_back(canvas);
}

}  // namespace Engine
