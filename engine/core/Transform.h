#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include <string>
#include <vector>

namespace Engine {

class Transform final : public Component {
    VR_COMPONENT(Transform)
public:
    ~Transform() override;
    void Reflect(Reflector& r) override;

    Vec3 localPosition() const { return m_LocalPosition; }
    Quat localRotation() const { return m_LocalRotation; }
    Vec3 localScale() const { return m_LocalScale; }
    Vec3 localEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat q);
    // Both at once, with one look at the parent and one change of the matrices below.
    void SetPositionAndRotation(Vec3 p, Quat q);
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }

    const Mat4& localToWorldMatrix() const;
    // Grows at the first change after each read of the world matrix: while it holds still, the matrix
    // read last is still current.
    uint32_t worldChanges() const { return m_WorldChanges; }
    const Mat4& worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(m_LocalRotation * QuatFromEuler(eulerDegrees)); }
    void LookAt(Vec3 target, Vec3 worldUp = kUp);

    Transform* parent() const { return m_Parent; }
    Transform* root();
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return m_Children; }
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    // A "Child/Grandchild" path below this transform.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Set on the transforms a layout pass places (the interface's): their moves by code and changes of
    // parent queue them, so the pass lays out only what changed.
    void SetLaidOut() {
        m_LaidOut = true;
        QueueLayout();
    }
    bool laidOut() const { return m_LaidOut; }
    // Asks the next layout pass to place this transform and what lies below it again.
    void QueueLayout();
    bool layoutQueued() const { return m_LayoutQueued; }
    // Moves the transform for the layout pass itself, which does not queue it again.
    void SetLocalPositionByLayout(Vec3 p);
    // Hands the queued transforms over in `out` (its old contents go); they stay marked queued until
    // EndLayout, so a pass can tell what it will reach anyway.
    static void TakeLayoutQueue(std::vector<Transform*>& out);
    static void EndLayout(const std::vector<Transform*>& taken);
    // Grows whenever a laid-out transform may have moved on the screen since its world matrix was last
    // read: it or a parent moved, turned or scaled, or it changed parent or place among its siblings.
    static uint64_t laidOutChanges() { return s_LaidOutChanges; }

    // From now on the transform goes on the changed list at the first change after each read of its
    // world matrix, which this reads; so whoever watches (the physics world) looks only at what changed.
    void Watch();
    // Hands the listed transforms over in `out` (its old contents go); each is listed again at its first
    // change after its world matrix is next read.
    static void TakeChanged(std::vector<Transform*>& out);

private:
    friend class GameObject;
    friend class Runtime;
    friend struct SceneAccess;
    friend struct ContentBuilder;
    // Out of the parent's children or the scene's roots.
    void Detach();
    void MarkDirty();

    Vec3 m_LocalPosition{0, 0, 0};
    Quat m_LocalRotation{1, 0, 0, 0};
    Vec3 m_LocalScale{1, 1, 1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable Mat4 m_World{1.0f};
    // Inverted on demand and kept while the world matrix holds: parents that stand still are asked often.
    mutable Mat4 m_WorldInverse{1.0f};
    mutable Quat m_WorldRotation{1, 0, 0, 0};
    mutable bool m_Dirty = true;
    mutable bool m_InverseStale = true;
    // Set with m_Dirty, cleared by the next read of the rotation.
    mutable bool m_RotationStale = true;
    uint32_t m_WorldChanges = 0;
    bool m_LaidOut = false;
    bool m_LayoutQueued = false;
    bool m_Watched = false;
    bool m_ChangeListed = false;
    static inline std::vector<Transform*> s_LayoutQueue;
    static inline std::vector<Transform*> s_Changed;
    static inline uint64_t s_LaidOutChanges = 0;
};

}  // namespace Engine
