#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/ui/UIRect.h"
#include <vector>

namespace Engine {

class Rigidbody2D;

// A 2-D trigger area in the object's XY plane. Two live colliders whose areas start overlapping, one of
// them with a Rigidbody2D on its object or a parent, report OnTriggerEnter2D to the components of both
// objects, and OnTriggerExit2D when they stop (or one of them goes away). Objects on the Bullet layer
// take no part. Overlaps are worked out once a frame after LateUpdate.
class Collider2D : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 offset() const { return m_Offset; }
    void SetOffset(Vec2 offset) { m_Offset = offset; }
    Rigidbody2D* attachedRigidbody() const;
    // The area's corners in world space.
    virtual Quad WorldCorners() = 0;

    // Colliders on live objects, in no particular order.
    static const std::vector<Collider2D*>& Live();

protected:
    Vec2 m_Offset{0, 0};

private:
    template <class T>
    friend class LiveList;
    int m_LiveIndex = -1;
};

// A box around the offset in the object's own space. A zero size follows the object's RectTransform
// (the box is then the rect, moved by the offset), so interface rects need no size of their own.
class BoxCollider2D final : public Collider2D {
    VR_COMPONENT(BoxCollider2D)
public:
    void Reflect(Reflector& r) override;
    Quad WorldCorners() override;

    Vec2 size() const { return m_Size; }
    void SetSize(Vec2 size) { m_Size = size; }

private:
    Vec2 m_Size{0, 0};
};

// Marks the colliders on its object and below as a moving body for 2-D triggers. There is no 2-D
// simulation: code or layout moves the body, as a kinematic body moves.
class Rigidbody2D final : public Component {
    VR_COMPONENT(Rigidbody2D)
};

// Finds the overlapping pairs of this frame and reports what began and ended against the last frame.
// A collider that is disabled, deactivated or destroyed ends its pairs at once, while it still exists.
class Triggers2D {
public:
    Triggers2D();
    ~Triggers2D();
    Triggers2D(const Triggers2D&) = delete;
    Triggers2D& operator=(const Triggers2D&) = delete;

    void Step();
    void ColliderGone(Collider2D& collider);

private:
    struct Pair {
        Handle a, b;
        bool operator<(const Pair& o) const;
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };
    void Deliver(const Pair& pair, bool enter);
    bool Holds(const Pair& pair) const;
    std::vector<Pair> m_Previous;
};

}  // namespace Engine
