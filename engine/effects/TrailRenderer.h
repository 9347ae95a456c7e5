#pragma once
#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"
#include <vector>

namespace Engine {

// A ribbon behind a moving object: a point is laid each time the object has moved `minVertexDistance`
// and lives `time` seconds of game time. Width and colour follow the ribbon's length from the head (0)
// to the tail (1); the ribbon turns its face to the main camera. Only a window's frames build its mesh.
class TrailRenderer final : public Renderer {
    VR_COMPONENT(TrailRenderer)
public:
    struct Point {
        Vec3 position;
        double time = 0;
    };

    float time = 0.5f;
    float minVertexDistance = 0.1f;
    float widthMultiplier = 0.2f;
    AnimationCurve widthCurve;  // times the width; none keeps it
    Gradient colorGradient;     // none is white
    bool emitting = true;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void LateUpdate() override;

    // Oldest first; the object's own position is the head beyond the last one.
    const std::vector<Point>& points() const { return m_Points; }
    void Clear() { m_Points.clear(); }

    const Mesh* CurrentMesh() override;
    // The ribbon seen from `eye`, in the object's space: two vertices a point, the head last.
    void BuildRibbon(Vec3 eye, Mesh& out) const;

private:
    void Expire(double now);

    std::vector<Point> m_Points;
    Mesh m_Mesh{"Trail"};
};

}  // namespace Engine
