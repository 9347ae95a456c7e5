#pragma once
#include <cstdint>
#include <vector>

namespace Engine::Render {

// Meshes, textures and text geometry carry an id the graphics device caches its buffers under.
uint64_t NewResourceId();
// A destroyed resource's id, so the device frees its buffers at the next frame; ignored without a device.
void ReleaseResource(uint64_t id);
// The device side: starts collecting released ids, or hands over and clears those collected.
void SetReleaseTracking(bool on);
std::vector<uint64_t> TakeReleasedResources();

}  // namespace Engine::Render
