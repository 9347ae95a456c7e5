/*
 * Places objects in a tree: local position, rotation and scale are stored, while the world matrix,
 * its inverse and the world rotation are caches worked out on read, parents first. A change of
 * place or parent ends in MarkDirty, which marks the caches of the whole subtree as stale. Two
 * static lists gather transforms for the layout pass and for watchers, and each is swapped out
 * whole by its taker. A watcher has to read the world matrix of what it takes, or later changes
 * are not listed.
 */
#include "engine/core/Transform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Scene.h"
#include <algorithm>

namespace Engine {

Transform::~Transform() {
    // Both static lists hold plain pointers, so a transform still in them takes itself out; the
    // flags spare the others the search.
    if (m_LayoutQueued) std::erase(s_LayoutQueue, this);
    if (m_ChangeListed) std::erase(s_Changed, this);
}

void Transform::Reflect(Reflector& r) {
    r.Field("position", m_LocalPosition);
    r.Field("rotation", m_LocalRotation);
    r.Field("scale", m_LocalScale);
    MarkDirty();
    if (m_LaidOut) QueueLayout();
}

void Transform::QueueLayout() {
    if (m_LayoutQueued) return;
    m_LayoutQueued = true;
    s_LayoutQueue.push_back(this);
}

void Transform::TakeLayoutQueue(std::vector<Transform*>& out) {
    out.clear();
    std::swap(out, s_LayoutQueue);
}

void Transform::EndLayout(const std::vector<Transform*>& taken) {
    // Until this runs, QueueLayout adds nothing for a taken transform, as its flag is still set.
    for (Transform* t : taken) t->m_LayoutQueued = false;
}

void Transform::Watch() {
    m_Watched = true;
    // MarkDirty lists a transform only on the step from clean to dirty, so it must be clean for
    // its next change to show.
    localToWorldMatrix();
}

void Transform::TakeChanged(std::vector<Transform*>& out) {
    out.clear();
    std::swap(out, s_Changed);
    for (Transform* t : out) t->m_ChangeListed = false;
}

void Transform::MarkDirty() {
    // Both set means both are set on everything below as well.
    if (m_Dirty && m_RotationStale) return;
    // Moves between two reads of the matrix count once. With only the rotation read since the last
    // change, m_Dirty is still set: nothing is counted, but the walk below must still mark the
    // children's rotations.
    if (!m_Dirty) {
        ++m_WorldChanges;
        if (m_LaidOut) ++s_LaidOutChanges;
        if (m_Watched && !m_ChangeListed) {
            m_ChangeListed = true;
            s_Changed.push_back(this);
        }
    }
    m_Dirty = true;
    m_RotationStale = true;
    for (Transform* child : m_Children) child->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p) {
    if (m_LaidOut && p != m_LocalPosition) QueueLayout();
    SetLocalPositionByLayout(p);
}

void Transform::SetLocalPositionByLayout(Vec3 p) {
    m_LocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat q) {
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    m_LocalScale = s;
    MarkDirty();
}

namespace {

// Translation, rotation and scale written straight into their columns: the same numbers the three
// full products give, at a fraction of the work.
Mat4 LocalMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return Mat4(Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1));
}

// A product of two matrices whose last rows are (0, 0, 0, 1), summed in the order of the full product.
Mat4 AffineProduct(const Mat4& a, const Mat4& b) {
    Mat4 m;
    for (int i = 0; i < 3; ++i) m[i] = a[0] * b[i].x + a[1] * b[i].y + a[2] * b[i].z;
    m[3] = a[0] * b[3].x + a[1] * b[3].y + a[2] * b[3].z + a[3];
    return m;
}

}  // namespace

const Mat4& Transform::localToWorldMatrix() const {
    if (m_Dirty) {
        const Mat4 local = LocalMatrix(m_LocalPosition, m_LocalRotation, m_LocalScale);
        m_World = m_Parent ? AffineProduct(m_Parent->localToWorldMatrix(), local) : local;
        m_Dirty = false;
        // Marking the inverse here and not in MarkDirty is enough, as worldToLocalMatrix refreshes
        // the world matrix before it looks at this flag.
        m_InverseStale = true;
    }
    return m_World;
}

const Mat4& Transform::worldToLocalMatrix() const {
    const Mat4& world = localToWorldMatrix();
    if (m_InverseStale) {
        m_WorldInverse = glm::inverse(world);
        m_InverseStale = false;
    }
    return m_WorldInverse;
}

Vec3 Transform::position() const { return Vec3(localToWorldMatrix()[3]); }

Quat Transform::rotation() const {
    if (m_RotationStale) {
        // Built from rotations alone, not taken out of the matrix, so scale, even a negative one,
        // cannot bend it.
        m_WorldRotation = m_Parent ? glm::normalize(m_Parent->rotation() * m_LocalRotation) : m_LocalRotation;
        m_RotationStale = false;
    }
    return m_WorldRotation;
}

// Multiplied per axis up the parents and not cached; the turns between them are ignored, so for a
// turned child of an unevenly scaled parent the result is approximate.
Vec3 Transform::lossyScale() const { return m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale; }

void Transform::SetPosition(Vec3 p) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
    if (m_Parent) {
        p = Vec3(m_Parent->worldToLocalMatrix() * Vec4(p, 1.0f));
        q = glm::inverse(m_Parent->rotation()) * q;
    }
    if (m_LaidOut && p != m_LocalPosition) QueueLayout();
    m_LocalPosition = p;
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f)); }

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
    Vec3 dir = target - position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    // Within about 0.8 degrees of the up axis, either way, the two vectors no longer fix a
    // sideways axis, so another up is taken.
    if (std::abs(glm::dot(dir, glm::normalize(worldUp))) > 0.9999f) worldUp = kForward;
    // quatLookAtLH points +Z along the direction, as our forward is +Z.
    SetRotation(glm::quatLookAtLH(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

void Transform::Detach() {
    GameObject* go = gameObject();
    if (m_Parent) {
        auto& s = m_Parent->m_Children;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
    } else if (go->m_Scene) {
        auto& roots = go->m_Scene->m_Roots;
        roots.erase(std::remove(roots.begin(), roots.end(), go), roots.end());
    }
    m_Parent = nullptr;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? m_Children[static_cast<size_t>(index)] : nullptr;
}

// Takes the first child of each name and never goes back: with two children "A" of which only the
// second has a "B", "A/B" gives null. An empty path looks for a child with an empty name.
Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    size_t start = 0;
    while (current && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* child : current->m_Children)
            if (child->gameObject()->name() == part) {
                next = child;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // A parent from inside this subtree, or the transform itself, would close a loop, and the
    // walks up the parents would never end.
    if (parent == m_Parent || (parent && parent->IsChildOf(this))) return;
    // The world values and `queue` depend on the old parent, so they are taken before Detach
    // clears it.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    GameObject* go = gameObject();
    const bool queue = m_LaidOut || (parent && parent->m_LaidOut) || (m_Parent && m_Parent->m_LaidOut);

    Detach();
    m_Parent = parent;
    Scene* scene = parent ? parent->gameObject()->m_Scene : go->m_Scene;
    if (parent) parent->m_Children.push_back(this);
    else if (scene) scene->m_Roots.push_back(go);
    go->ForEachInTree([scene](GameObject& g) { g.m_Scene = scene; });

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 parentScale = parent ? parent->lossyScale() : Vec3(1.0f);
        // The sign brings a mirrored parent back in: world 6 under parent -2 gives 6 / 2 * -1 =
        // -3. A parent axis of 0 gives 0, not a division by zero.
        SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vec3(1e-6f)) * glm::sign(parentScale));
    }
    // A dirty transform always has a dirty subtree, so marking once reaches every child.
    MarkDirty();
    if (queue) {
        QueueLayout();
        // MarkDirty counts only laid-out transforms that were clean, so the new place is counted
        // here in any case.
        ++s_LaidOutChanges;
    }
    go->RefreshActive(parent ? parent->gameObject()->activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (m_Parent) {
        auto it = std::find(m_Parent->m_Children.begin(), m_Parent->m_Children.end(), this);
        return static_cast<int>(it - m_Parent->m_Children.begin());
    }
    const GameObject* go = gameObject();
    if (!go->m_Scene) return 0;
    const auto& roots = go->m_Scene->m_Roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), go) - roots.begin());
}

template <class T>
static void MoveTo(std::vector<T>& items, T item, int index) {
    items.erase(std::remove(items.begin(), items.end(), item), items.end());
    // The index counts places after the item is out: A of A B C D moved to 2 gives B C A D.
    // Anything past the end means last, below 0 first.
    index = std::clamp(index, 0, static_cast<int>(items.size()));
    items.insert(items.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    // A new order leaves the matrices as they are, so no MarkDirty would tell of it.
    if (m_LaidOut) ++s_LaidOutChanges;
    if (m_Parent) MoveTo(m_Parent->m_Children, this, index);
    else if (gameObject()->m_Scene) MoveTo(gameObject()->m_Scene->m_Roots, gameObject(), index);
}

}  // namespace Engine
