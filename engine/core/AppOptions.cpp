/*
 * Holds one program-wide copy of the options, at their defaults until SetCurrentOptions replaces
 * it.
 */
#include "engine/core/AppOptions.h"

namespace Engine {

namespace {
AppOptions g_Current;
}  // namespace

const AppOptions& CurrentOptions() { return g_Current; }
void SetCurrentOptions(const AppOptions& options) { g_Current = options; }

}  // namespace Engine
