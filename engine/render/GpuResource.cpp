/*
 * Hands out resource ids and queues released ones for the device side to take. Ids start at 1 and
 * are not reused, and releases are kept only while tracking is on.
 */
#include "engine/render/GpuResource.h"

namespace Engine::Render {

namespace {
struct ReleaseState {
    uint64_t nextId = 1;
    bool tracking = false;
    std::vector<uint64_t> released;
};
// Built on first use, so a mesh constructed during static initialisation can already get an id.
ReleaseState& S() {
    static ReleaseState s;
    return s;
}
}  // namespace

uint64_t NewResourceId() { return S().nextId++; }

void ReleaseResource(uint64_t id) {
    if (S().tracking) S().released.push_back(id);
}

void SetReleaseTracking(bool on) {
    S().tracking = on;
    if (!on) S().released.clear();
}

std::vector<uint64_t> TakeReleasedResources() {
    std::vector<uint64_t> out;
    out.swap(S().released);
    return out;
}

}  // namespace Engine::Render
