#pragma once
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include <vector>

namespace Engine {
template <class T>
class LiveList;
}

namespace Engine::Render {

// A camera-facing quad in world space: `size` wide and high, turned `rotation` radians in the view.
struct Billboard {
    Vec3 position;
    float size = 1;
    float rotation = 0;
    Color color;
};

// What hands the frame builder camera-facing quads drawn with one material through the instanced
// path. Only a window's frames ask for them: headless runs build no draw data.
class BillboardSource {
public:
    virtual ~BillboardSource();
    virtual const Material& billboardMaterial() const = 0;
    virtual int billboardLayer() const = 0;
    // Appends this frame's quads; called once per camera that sees the layer.
    virtual void AppendBillboards(std::vector<Billboard>& out) const = 0;

    static const std::vector<BillboardSource*>& Live();

protected:
    void ShowBillboards();
    void HideBillboards();

private:
    template <class T>
    friend class Engine::LiveList;
    int m_LiveIndex = -1;
};

}  // namespace Engine::Render
