/*
 * Tracks the enabled colliders in a live list and turns their overlaps into enter and exit hooks.
 * Step gathers the world corners, tests every pair of entries, and compares the sorted result with
 * the pairs held from the previous step. ColliderGone ends a collider's pairs between steps,
 * reached from OnDisable through the one registered Triggers2D. Hooks can disable colliders while
 * pairs are being delivered, so the held list is brought up to date before hooks run and is
 * consulted again before enters.
 */
#include "engine/ui/Collider2D.h"
#include "engine/core/Reflect.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Layers.h"
#include "engine/ui/RectTransform.h"
#include <algorithm>
#include <iterator>
#include <tuple>

namespace Engine {

VR_REGISTER_COMPONENT(BoxCollider2D);
VR_REGISTER_COMPONENT(Rigidbody2D);

namespace {
LiveList<Collider2D>& LiveColliders() {
    static LiveList<Collider2D> list;
    return list;
}
Triggers2D* g_Triggers = nullptr;
}  // namespace

void Collider2D::Reflect(Reflector& r) { r.Field("offset", m_Offset); }
void Collider2D::OnEnable() { LiveColliders().Add(this, m_LiveIndex); }
void Collider2D::OnDisable() {
    LiveColliders().Remove(m_LiveIndex);
    // The exits go out from here at once, without waiting for the next Step.
    if (g_Triggers) g_Triggers->ColliderGone(*this);
}
const std::vector<Collider2D*>& Collider2D::Live() { return LiveColliders().items(); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject()->GetComponentInParent<Rigidbody2D>(); }

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", m_Size);
}

Quad BoxCollider2D::WorldCorners() {
    // The offset is the centre: offset (1, 0) and size (2, 4) give x from 0 to 2 and y from -2 to
    // 2.
    Rect box{m_Offset.x - m_Size.x * 0.5f, m_Offset.y - m_Size.y * 0.5f, m_Size.x, m_Size.y};
    // Reading the rect also brings the Transform up to date with the layout.
    if (auto* rt = GetComponent<RectTransform>()) {
        const Rect r = rt->rect();
        if (m_Size == Vec2(0)) box = {r.x + m_Offset.x, r.y + m_Offset.y, r.width, r.height};
    }
    const Mat4& m = transform()->localToWorldMatrix();
    const Vec2 lo = box.min(), hi = box.max();
    // The corners go round the perimeter, so neighbours in the array share an edge. The matrix may
    // rotate the box, which is why a quad is kept and not a Rect.
    const Vec2 local[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
    Quad out;
    for (size_t i = 0; i < 4; ++i) out[i] = Vec2(m * Vec4(local[i], 0, 1));
    return out;
}

bool Triggers2D::Pair::operator<(const Pair& o) const {
    return std::tie(a.index, a.generation, b.index, b.generation) <
           std::tie(o.a.index, o.a.generation, o.b.index, o.b.generation);
}

namespace {
struct Entry {
    Collider2D* collider;
    Rigidbody2D* body;
    Quad corners;
};

void DeliverTo(Collider2D* self, Collider2D* other, bool enter) {
    GameObject* go = self->gameObject();
    if (!go->activeInHierarchy()) return;
    const auto& components = go->components();
    // Indexing and reading the size on each turn keeps the loop valid if a hook adds a component
    // and the vector reallocates.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (enter) Runtime::Get().Guard(*c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(*other); });
        else Runtime::Get().Guard(*c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(*other); });
    }
}

}  // namespace

Triggers2D::Triggers2D() { g_Triggers = this; }
Triggers2D::~Triggers2D() {
    if (g_Triggers == this) g_Triggers = nullptr;
}

// The binary search needs m_Previous sorted. Step stores it sorted, and the erasing in
// ColliderGone keeps the order.
bool Triggers2D::Holds(const Pair& pair) const { return std::binary_search(m_Previous.begin(), m_Previous.end(), pair); }

void Triggers2D::Deliver(const Pair& pair, bool enter) {
    auto* a = dynamic_cast<Collider2D*>(HandleTable::Resolve(pair.a));
    auto* b = dynamic_cast<Collider2D*>(HandleTable::Resolve(pair.b));
    if (!a || !b) return;
    // Destroy waits for the end of the frame, so both stay valid while their hooks run.
    DeliverTo(a, b, enter);
    // The first object's enter hook may have ended the pair, in which case the second gets no
    // enter. Exits go to both sides without that check.
    if (!enter || Holds(pair)) DeliverTo(b, a, enter);
}

void Triggers2D::ColliderGone(Collider2D& collider) {
    const Handle h = collider.GetHandle();
    std::vector<Pair> gone;
    // The pairs are taken out first and reported afterwards, because an exit hook may disable
    // another collider and come back into this method while m_Previous would still be in the
    // middle of erasing.
    std::erase_if(m_Previous, [&](const Pair& p) {
        if (p.a != h && p.b != h) return false;
        gone.push_back(p);
        return true;
    });
    for (const Pair& p : gone) Deliver(p, false);
}

void Triggers2D::Step() {
    const int bullet = Layers::NameToLayer("Bullet");
    std::vector<Entry> entries;
    for (Collider2D* c : Collider2D::Live()) {
        if (c->IsPendingDestroy() || c->gameObject()->layer() == bullet) continue;
        entries.push_back({c, c->attachedRigidbody(), c->WorldCorners()});
    }
    std::vector<Pair> current;
    for (size_t i = 0; i < entries.size(); ++i) {
        for (size_t j = i + 1; j < entries.size(); ++j) {
            const Entry &a = entries[i], &b = entries[j];
            // At least one side needs a body, so two static areas never form a pair.
            if (!a.body && !b.body) continue;
            if (a.body == b.body) continue;  // parts of one body never trigger each other
            if (!QuadsOverlap(a.corners, b.corners)) continue;
            Handle ha = a.collider->GetHandle(), hb = b.collider->GetHandle();
            // The lower handle goes first, so a pair compares equal from step to step whatever
            // order the live list has.
            if (std::tie(hb.index, hb.generation) < std::tie(ha.index, ha.generation)) std::swap(ha, hb);
            current.push_back({ha, hb});
        }
    }
    std::sort(current.begin(), current.end());
    std::vector<Pair> began, ended;
    // Both lists must be sorted for the set differences. With AB and BC held before and BC and CD
    // found now, CD began and AB ended, while BC reports nothing.
    std::set_difference(current.begin(), current.end(), m_Previous.begin(), m_Previous.end(), std::back_inserter(began));
    std::set_difference(m_Previous.begin(), m_Previous.end(), current.begin(), current.end(), std::back_inserter(ended));
    // The new pairs are stored before any hook runs, so that ColliderGone and Holds work on this
    // step's state.
    m_Previous = std::move(current);
    for (const Pair& p : ended) Deliver(p, false);
    // A hook may end a pair (disabling a collider) before its enter is delivered.
    for (const Pair& p : began)
        if (Holds(p)) Deliver(p, true);
}

}  // namespace Engine
