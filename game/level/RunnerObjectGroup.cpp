/*
 * Gathers the active detectors of a group of track objects and has them find their points on a
 * path. SyncObjectsToVolume first refreshes m_Objects through AddObjectsToList, which compares it
 * with a fresh search by ActiveDetectors.
 */
#include "game/level/RunnerObjectGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Corvane::RunnerGenerator {

VR_REGISTER_COMPONENT(RunnerObjectGroup);

void RunnerObjectGroup::Reflect(Engine::Reflector& r) {
    r.Field("m_Objects", m_Objects);
    r.Field("m_AssignedSpot", m_AssignedSpot);
}

namespace {
// Active by their own flags, so a group is read alike before and after its scene wakes.
void Collect(Engine::GameObject& go, std::vector<NearestPointDetector*>& out) {
    // An inactive object ends the descent, so its whole subtree is left out even where the
    // children's own flags are on.
    if (!go.activeSelf()) return;
    for (auto* detector : go.GetComponents<NearestPointDetector>())
        if (detector->enabled()) out.push_back(detector);
    for (Engine::Transform* child : go.transform()->children()) Collect(*child->gameObject(), out);
}
}  // namespace

std::vector<NearestPointDetector*> RunnerObjectGroup::ActiveDetectors() const {
    std::vector<NearestPointDetector*> found;
    Collect(*gameObject(), found);
    return found;
}

void RunnerObjectGroup::AddObjectsToList() {
    const std::vector<NearestPointDetector*> found = ActiveDetectors();
    // Only the counts are compared: with 3 recorded and 3 found the old offsets stay, with 4 found
    // the whole list is rebuilt.
    if (found.size() == m_Objects.size()) return;
    m_Objects.clear();
    for (NearestPointDetector* detector : found) {
        // Taken before SyncObjectsToVolume calls DetectPoint, so the offset is the layout as it
        // stood ahead of this snap.
        detector->m_OffsetPos = detector->transform()->localPosition();
        m_Objects.emplace_back(detector);
    }
}

void RunnerObjectGroup::SyncObjectsToVolume(const Engine::SplinePath& path, float volumeOffsetY) {
    AddObjectsToList();
    for (auto& detector : m_Objects)
        if (detector) detector->DetectPoint(path, volumeOffsetY);
}

}  // namespace Corvane::RunnerGenerator
