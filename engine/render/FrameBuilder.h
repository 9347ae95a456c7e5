#pragma once
#include "engine/render/BillboardSource.h"
#include "engine/render/FramePlan.h"
#include <vector>

namespace Engine::Render {

// Turns the live renderers and labels into one camera's pass: culls them against the view, picks the
// level of detail of each mesh by its size on screen, resolves their shader properties and groups them
// into instanced batches.
class FrameBuilder {
public:
    void Build(Camera& camera, Vec2 targetSize, const RenderSettings& settings, CameraPass& pass);
    // Whether passes take the billboard sources' quads; only frames that reach a window need them.
    void SetBillboards(bool value) { m_Billboards = value; }

private:
    struct Entry {
        bool transparent;
        uint64_t key;  // shader and mesh, for the opaque ones
        uint64_t texture;
        float distance;
        uint32_t index;
    };
    void Collect(const Camera& camera, const FrameConstants& k, CameraPass& pass);
    void CollectBillboards(const Camera& camera, const FrameConstants& k, CameraPass& pass);
    void Order(CameraPass& pass);
    void CollectTexts(const Camera& camera, CameraPass& pass);

    std::vector<Entry> m_Entries;
    std::vector<InstanceData> m_Instances;
    std::vector<DrawItem> m_Items;
    std::vector<Billboard> m_Quads;
    bool m_Billboards = false;
};

FrameConstants MakeConstants(const Camera& camera, Vec2 targetSize, const RenderSettings& settings);

}  // namespace Engine::Render
