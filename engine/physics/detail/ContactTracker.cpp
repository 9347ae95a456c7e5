/*
 * Turns Bullet's contact manifolds into Enter, Stay and Exit hooks on components. Each step Update
 * collects raw contacts, groups them by collider pair, merges the pairs with those of the step
 * before and delivers the differences. Steps where little changed take shorter paths that keep the
 * old grouping, which works only while m_Raw, m_Order and m_Pairs agree on places. Colliders
 * removed in between, even by a running hook, mark their pairs dead, and dead pairs force a full
 * regrouping.
 */
#include "engine/physics/detail/ContactTracker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/Convert.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <algorithm>
#include <iterator>

namespace Engine::PhysicsDetail {

namespace {

// Solid shapes this close count as touching, so resting contacts do not flicker.
constexpr float kContactOffset = 0.01f;

// The first serial fills the high half, so keys sort by it and then by the second: KeyOf(1, 2) is
// 4294967298. Read passes the smaller serial first, which gives a pair one key whichever way round
// Bullet reports it.
uint64_t KeyOf(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

// Colliders without a body count as standing still. The velocity from before the step is used
// because the solver has already changed the current one.
Vec3 VelocityOf(const ColliderEntry& e) { return e.body ? e.body->velocityBeforeStep : Vec3(0); }

constexpr uint32_t kContactHooks = kHookTrigger | kHookTriggerStay | kHookCollision | kHookCollisionStay;

// The hook bit of the Stay phase, or of Enter and Exit.
uint32_t PhaseHook(bool trigger, bool stay) {
    if (trigger) return stay ? kHookTriggerStay : kHookTrigger;
    return stay ? kHookCollisionStay : kHookCollision;
}
uint32_t HooksFor(bool trigger) { return PhaseHook(trigger, false) | PhaseHook(trigger, true); }

uint32_t HooksOfPair(const ColliderEntry& a, const ColliderEntry& b) {
    return PhysicsWorld::HooksOf(a) | PhysicsWorld::HooksOf(b);
}

}  // namespace

// There are three paths: nothing to collect, so pairs carry on; the same keys at the same places,
// so just contact data is renewed; or a full regroup. Only the last can produce Enter or ordinary
// Exit calls.
void ContactTracker::Update(btDispatcher& dispatcher) {
    bool entering = Collect(dispatcher);
    if (!entering) {
        KeepPairs();
    } else if (SamePairs(m_HooksHeld)) {
        RefreshContacts();
        entering = false;
    } else {
        GroupPairs();
        Merge();
    }
    DeliverAll(entering);
}

bool ContactTracker::Collect(btDispatcher& dispatcher) {
    // Compared before the counter is stored below. If it moved, cached heard flags and hook bits
    // are stale, and manifolds are read afresh.
    const bool hooksHeld = GameObject::contactHookChanges() == m_HookChanges;
    m_HooksHeld = hooksHeld;
    m_HookChanges = GameObject::contactHookChanges();
    if (hooksHeld && Unchanged()) return false;
    m_RawMoved = false;
    // The lists of the step before become the source for Reuse, and their old storage is refilled.
    std::swap(m_Raw, m_LastRaw);
    std::swap(m_Reads, m_LastReads);
    m_Raw.clear();
    m_Reads.clear();
    m_Fresh.clear();
    // Contacts count as gone until Reuse gives them a new place; those read anew go into m_Fresh
    // instead.
    m_NewPlace.assign(m_LastRaw.size(), kGone);
    const int manifolds = dispatcher.getNumManifolds();
    m_Changeable.assign(static_cast<size_t>(manifolds), false);
    MarkChangeable(m_World.MovablePairs());
    MarkChangeable(m_World.SleepingPairs());
    // Reads that followed their manifolds stand for them while the step could not change them.
    const bool followed = hooksHeld && m_ReadsFollow && m_LastReads.size() == static_cast<size_t>(manifolds);
    // The list is about to be rebuilt in dispatcher order, so it matches again whatever happened
    // before.
    m_ReadsFollow = true;
    for (int i = 0; i < manifolds; ++i) {
        if (followed && !m_Changeable[static_cast<size_t>(i)]) {
            ManifoldRead read = m_LastReads[static_cast<size_t>(i)];
            // The contacts may land elsewhere in m_Raw, so the start is renewed. The count still
            // holds, since Reuse copies exactly that many and unheard or untouching reads have
            // none.
            read.first = static_cast<uint32_t>(m_Raw.size());
            if (read.touching && read.heard) Reuse(m_LastReads[static_cast<size_t>(i)]);
            m_Reads.push_back(read);
            continue;
        }
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        ManifoldRead read{&m, m.getBody0(), m.getBody1(), static_cast<uint32_t>(m_Raw.size()), 0,
                          m.getNumContacts() > 0, false};
        if (read.touching) {
            const auto index = static_cast<size_t>(i);
            // The earlier read serves only if the same manifold with the same bodies stood at this
            // index, was touching, and no hooks changed since.
            const ManifoldRead* last = index < m_LastReads.size() && Same(m, m_LastReads[index]) &&
                                               m_LastReads[index].touching && hooksHeld
                                           ? &m_LastReads[index]
                                           : nullptr;
            read.heard = last ? last->heard
                              : ((PhysicsWorld::HooksOf(*m.getBody0()) | PhysicsWorld::HooksOf(*m.getBody1())) &
                                 kContactHooks) != 0;
            if (read.heard && last && !m_Changeable[index])
                Reuse(*last);
            else if (read.heard)
                Read(m);
        }
        read.count = static_cast<uint32_t>(m_Raw.size()) - read.first;
        m_Reads.push_back(read);
    }
    return true;
}

// Whether every manifold is the one read at its index last step and none that is heard can have
// new contacts; manifolds nobody answers may change freely. Only pairs the narrow phase handed on can
// have other contacts, and their manifolds and those of sleeping dynamic bodies count as changeable.
bool ContactTracker::Unchanged() const {
    // Dead pairs still have to be dropped by Merge, and moved contacts no longer fit m_Order, so
    // both rule out the shortcut.
    return !m_AnyDead && !m_RawMoved &&
           ManifoldsUnchanged(m_World.MovablePairs()) && ManifoldsUnchanged(m_World.SleepingPairs());
}

template <class Visit>
bool ContactTracker::ForEachManifold(const std::vector<btBroadphasePair*>& pairs, Visit visit) const {
    for (const btBroadphasePair* pair : pairs) {
        // A pair without an algorithm has no manifolds to offer.
        if (!pair->m_algorithm) continue;
        // getAllContactManifolds appends, so the list is emptied for each pair; resize(0) keeps
        // its memory.
        m_PairManifolds.resize(0);
        pair->m_algorithm->getAllContactManifolds(m_PairManifolds);
        for (int i = 0; i < m_PairManifolds.size(); ++i)
            if (!visit(*m_PairManifolds[i])) return false;
    }
    return true;
}

bool ContactTracker::ManifoldsUnchanged(const std::vector<btBroadphasePair*>& pairs) const {
    return ForEachManifold(pairs, [&](const btPersistentManifold& m) {
        // Bullet keeps a manifold's place in the dispatcher's list in m_index1a, which is also its
        // place in m_Reads.
        const auto index = static_cast<size_t>(m.m_index1a);
        if (index >= m_Reads.size()) return false;
        const ManifoldRead& read = m_Reads[index];
        // A heard manifold in these lists fails the test even if it looks the same, because its
        // points may have moved. An unheard one matters only when it starts or stops touching.
        return Same(m, read) && (m.getNumContacts() > 0) == read.touching && !read.heard;
    });
}

// Keeps m_Reads in step with the dispatcher, which appends new manifolds. If the index does not
// fit the end, the lists have drifted apart and the next Collect must look at the manifolds
// themselves.
void ContactTracker::ManifoldAdded(const btPersistentManifold& manifold) {
    if (static_cast<size_t>(manifold.m_index1a) != m_Reads.size()) {
        m_RawMoved = true;
        m_ReadsFollow = false;
    }
    m_Reads.push_back({&manifold, manifold.getBody0(), manifold.getBody1(), 0, 0, false, false});
}

void ContactTracker::ManifoldReleased(const btPersistentManifold& manifold) {
    const auto at = static_cast<size_t>(manifold.m_index1a);
    if (at >= m_Reads.size() || m_Reads[at].manifold != &manifold) {
        m_RawMoved = true;
        m_ReadsFollow = false;
        return;
    }
    // Contacts go missing or change order if the released read had some, or if the last read,
    // which moves into the gap, has some.
    if (m_Reads[at].count > 0 || (at + 1 < m_Reads.size() && m_Reads.back().count > 0)) m_RawMoved = true;
    // Mirrors the dispatcher's removal, which fills the gap with the last manifold: releasing A
    // from A, B, C leaves C, B.
    m_Reads[at] = m_Reads.back();
    m_Reads.pop_back();
}

bool ContactTracker::Same(const btPersistentManifold& m, const ManifoldRead& read) {
    return read.manifold == &m && read.body0 == m.getBody0() && read.body1 == m.getBody1();
}

// The narrow phase saw only these pairs, and the contacts of sleeping bodies count as changeable.
void ContactTracker::MarkChangeable(const std::vector<btBroadphasePair*>& pairs) {
    ForEachManifold(pairs, [&](const btPersistentManifold& m) {
        m_Changeable[static_cast<size_t>(m.m_index1a)] = true;
        return true;
    });
}

// Last step's contacts of a manifold neither of whose objects can have changed them.
void ContactTracker::Reuse(const ManifoldRead& last) {
    for (uint32_t k = last.first; k < last.first + last.count; ++k) {
        // With first 5, count 2 and three contacts already in m_Raw, old places 5 and 6 map to 3
        // and 4.
        m_NewPlace[k] = static_cast<uint32_t>(m_Raw.size());
        m_Raw.push_back(m_LastRaw[k]);
        m_Raw.back().order = static_cast<uint32_t>(m_Raw.size() - 1);
    }
}

void ContactTracker::Read(const btPersistentManifold& m) {
    const size_t first = m_Raw.size();
    // With one collider on both objects, the points of this manifold belong to a single pair.
    const bool onePair = m_World.OneCollider(*m.getBody0()) && m_World.OneCollider(*m.getBody1());
    for (int j = 0; j < m.getNumContacts(); ++j) {
        const btManifoldPoint& p = m.getContactPoint(j);
        ColliderEntry* a = m_World.Resolve(m.getBody0(), p.m_index0);
        ColliderEntry* b = m_World.Resolve(m.getBody1(), p.m_index1);
        if (!a || !b || a == b || !m_World.EntriesInteract(*a, *b)) continue;
        const bool trigger = a->trigger || b->trigger;
        // Pairs no component of either side answers are not tracked: most resting contacts have no listener.
        const uint32_t hooks = HooksOfPair(*a, *b);
        if (!(hooks & HooksFor(trigger))) continue;
        // Triggers need real contact or overlap, while solids may be slightly apart: a distance of
        // 0.005 counts for a solid pair but not for a trigger.
        if (p.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
        Vec3 normal = FromBt(p.m_normalWorldOnB);
        // Side a is the one with the smaller serial. Bullet's normal points from the second object
        // towards the first, so it is turned along with the swap and keeps pointing towards side
        // a.
        if (a->serial > b->serial) {
            std::swap(a, b);
            normal = -normal;
        }
        const uint64_t key = KeyOf(a->serial, b->serial);
        // A trigger pair carries no contacts; one point tells it overlaps.
        if (trigger && m_Raw.size() > first && m_Raw.back().key == key) continue;
        const Vec3 point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * btScalar(0.5));
        m_Fresh.push_back(static_cast<uint32_t>(m_Raw.size()));
        m_Raw.push_back({key, static_cast<uint32_t>(m_Raw.size()), hooks, a, b, {point, normal, p.getDistance()}});
        if (trigger && onePair) break;
    }
}

// Compares keys place by place, so a changed number of points in a pair also fails: 7, 7, 9
// against 7, 9, 9 needs a regroup.
bool ContactTracker::SamePairs(bool hooksHeld) const {
    if (!hooksHeld || m_AnyDead || m_World.AttachmentChanges() != m_GroupedAtAttachments) return false;
    if (m_Raw.size() != m_LastRaw.size()) return false;
    for (size_t i = 0; i < m_Raw.size(); ++i)
        if (m_Raw[i].key != m_LastRaw[i].key) return false;
    return true;
}

// The grouping of last step holds place for place: the same keys stand at the same places of m_Raw.
void ContactTracker::RefreshContacts() {
    m_ContactPoints.clear();
    // Follows m_Order as GroupPairs did, so the firstContact and contactCount stored in the pairs
    // still select the right points.
    for (const auto& [key, index] : m_Order) m_ContactPoints.push_back(m_Raw[index].contact);
    KeepPairs();
}

// m_Order for this step's m_Raw. A pair's contacts all come from one manifold, whose contacts are
// taken over together and in order, so last step's sorted list, moved to their new places, stays
// sorted and is merged with the few contacts read anew instead of sorting everything again.
void ContactTracker::SortRaw() {
    m_Sorted.clear();
    for (uint32_t i : m_Fresh) m_Sorted.emplace_back(m_Raw[i].key, i);
    // Sorting by key and then by place keeps a pair's points in the order they were read.
    std::sort(m_Sorted.begin(), m_Sorted.end());
    m_Kept.clear();
    for (const auto& [key, last] : m_Order)
        if (m_NewPlace[last] != kGone) m_Kept.emplace_back(key, m_NewPlace[last]);
    m_Order.clear();
    std::merge(m_Kept.begin(), m_Kept.end(), m_Sorted.begin(), m_Sorted.end(), std::back_inserter(m_Order));
}

// The contacts of one pair together, in key order; a pair's points keep the order the manifolds gave them.
void ContactTracker::GroupPairs() {
    m_GroupedAtAttachments = m_World.AttachmentChanges();
    SortRaw();
    m_ContactPoints.clear();
    m_Current.clear();
    m_Staying.clear();
    m_Solid.clear();
    for (const auto& [key, index] : m_Order) {
        const RawContact& r = m_Raw[index];
        // Equal keys are adjacent, so a new key starts a new pair. Keys 7, 7, 9 give one pair with
        // first 0 and count 2, and one with first 2 and count 1.
        if (m_Current.empty() || m_Current.back().key != key) {
            const bool trigger = r.a->trigger || r.b->trigger;
            // Trigger pairs report no velocities.
            auto side = [trigger](ColliderEntry* e) {
                return Side{e, e->collider, e->handle, e->serial, trigger ? Vec3(0) : VelocityOf(*e), false};
            };
            // These are places in m_Current; they hold for m_Pairs once Merge has swapped the two
            // lists.
            if (r.hooks & PhaseHook(trigger, true))
                m_Staying.push_back(static_cast<uint32_t>(m_Current.size()));
            if (!trigger) m_Solid.push_back(static_cast<uint32_t>(m_Current.size()));
            // A pair starts out as entering; Merge clears that if it finds a living predecessor.
            m_Current.push_back({key, side(r.a), side(r.b), trigger, false, true,
                                 static_cast<uint32_t>(m_ContactPoints.size()), 0});
        }
        m_ContactPoints.push_back(r.contact);
        ++m_Current.back().contactCount;
    }
}

// Every pair goes on as it was; only the velocities before this step, which collisions report, are new.
void ContactTracker::KeepPairs() {
    m_Exits.clear();
    // The flags need clearing only after a Merge; later quiet steps skip the loop.
    if (m_Entering)
        for (Pair& p : m_Pairs) p.entering = false;
    m_Entering = false;
    // Both ways into this function rule out dead pairs, so the entries read here have not been
    // reported as removed.
    for (uint32_t i : m_Solid) {
        Pair& p = m_Pairs[i];
        p.a.velocity = VelocityOf(*p.a.entry);
        p.b.velocity = VelocityOf(*p.b.entry);
    }
}

// Walks two lists sorted by key side by side. Old 3, 5, 8 against new 5, 6 makes 3 and 8 exit, 5
// stay and 6 enter.
void ContactTracker::Merge() {
    m_Exits.clear();
    size_t i = 0;
    for (Pair& current : m_Current) {
        while (i < m_Pairs.size() && m_Pairs[i].key < current.key) {
            if (!m_Pairs[i].dead) m_Exits.push_back(m_Pairs[i]);
            ++i;
        }
        // A dead predecessor is not carried over: its Exit was settled in ColliderRemoved, so a
        // pair with the same key enters anew.
        if (i < m_Pairs.size() && m_Pairs[i].key == current.key && !m_Pairs[i].dead) {
            current.entering = false;
            // Taking over these flags lets a later Exit reach just the sides that had their Enter.
            current.a.announced = m_Pairs[i].a.announced;
            current.b.announced = m_Pairs[i].b.announced;
            ++i;
        }
    }
    for (; i < m_Pairs.size(); ++i)
        if (!m_Pairs[i].dead) m_Exits.push_back(m_Pairs[i]);
    std::swap(m_Pairs, m_Current);
    m_Entering = true;
    m_AnyDead = false;
}

// Hooks may remove colliders, which only flags pairs, so these lists keep their places.
void ContactTracker::DeliverAll(bool entering) {
    for (size_t i = 0; i < m_Exits.size(); ++i) Deliver(m_Exits[i], Phase::Exit);
    for (size_t i = 0; entering && i < m_Pairs.size(); ++i)
        if (m_Pairs[i].entering) Deliver(m_Pairs[i], Phase::Enter);
    // A pair that entered this step gets its first Stay in a later one.
    for (uint32_t i : m_Staying)
        if (!m_Pairs[i].entering) Deliver(m_Pairs[i], Phase::Stay);
}

void ContactTracker::Deliver(Pair& pair, Phase phase) {
    for (bool sideA : {true, false}) {
        // Tested again for the second side, since the first side's hook may have removed a
        // collider.
        if (pair.dead) return;
        Side& self = sideA ? pair.a : pair.b;
        if (phase == Phase::Enter) {
            // Set before the hook runs, so if that hook removes the other collider,
            // ColliderRemoved still sends this side its Exit.
            self.announced = true;
        } else if (phase == Phase::Exit) {
            if (!self.announced) continue;
            self.announced = false;
        }
        DeliverToSide(pair, sideA, phase, false);
    }
}

// Sends Exit to the partners of a removed collider at once. The entry and its collider must still
// exist during the call, because the Exit data is read from them.
void ContactTracker::ColliderRemoved(const ColliderEntry& entry) {
    // Flags are settled and pairs copied before the first hook runs, so a hook that removes
    // further colliders can enter this function again without disturbing the loop or repeating an
    // Exit.
    std::vector<std::pair<Pair, bool>> exits;  // the pair and whether the partner is side a
    for (auto* pairs : {&m_Pairs, &m_Exits}) {
        for (Pair& p : *pairs) {
            const bool isA = p.a.serial == entry.serial;
            if (p.dead || (!isA && p.b.serial != entry.serial)) continue;
            p.dead = true;
            // Only m_Pairs lives on into the next step; m_Exits is cleared there, so it needs no
            // regroup.
            m_AnyDead |= pairs == &m_Pairs;
            Side& partner = isA ? p.b : p.a;
            if (partner.announced) exits.push_back({p, !isA});
            partner.announced = false;
        }
    }
    for (auto& [pair, partnerIsA] : exits) {
        pair.dead = false;
        DeliverToSide(pair, partnerIsA, Phase::Exit, true);
    }
}

// A matching handle is not enough: the serial also rejects a collider that is in the world again
// under a different entry.
bool ContactTracker::Alive(const Side& s) {
    if (HandleTable::Resolve(s.handle) != s.collider) return false;
    const ColliderEntry* e = PhysicsWorld::EntryOf(*s.collider);
    return e && e->serial == s.serial;
}

void ContactTracker::DeliverToSide(Pair& pair, bool sideA, Phase phase, bool otherMayBeGone) {
    const Side& self = sideA ? pair.a : pair.b;
    const Side& other = sideA ? pair.b : pair.a;
    // Checked before each component, since the hook just run may have destroyed or disabled either
    // side. An Exit caused by removal does not require the other side to be alive.
    auto live = [&] { return Alive(self) && (otherMayBeGone || (!pair.dead && Alive(other))); };
    if (!live()) return;
    const uint32_t hook = PhaseHook(pair.trigger, phase == Phase::Stay);
    GameObject* own = self.collider->gameObject();
    GameObject* bodyObject = self.entry->body ? self.entry->body->rigidbody->gameObject() : nullptr;
    // A collider on the body's own object would otherwise have its components called twice.
    if (bodyObject == own) bodyObject = nullptr;
    // Leaves before a Collision and its contact list are built for objects without the matching
    // hook.
    if (!((own->hooks() | (bodyObject ? bodyObject->hooks() : 0)) & hook)) return;
    Collider& otherCollider = *other.collider;
    const Collision collision = pair.trigger ? Collision{} : MakeCollision(pair, sideA, phase);
    for (GameObject* go : {own, bodyObject}) {
        if (!go || !(go->hooks() & hook)) continue;
        // The count is fixed up front, so components that a hook adds at the end wait for a later
        // event.
        const size_t count = go->components().size();
        for (size_t k = 0; k < count; ++k) {
            if (!live() || k >= go->components().size()) return;
            Component& c = *go->components()[k];
            if (c.IsPendingDestroy() || !go->activeInHierarchy()) continue;
            CallHook(c, otherCollider, pair.trigger ? nullptr : &collision, phase);
        }
    }
}

Collision ContactTracker::MakeCollision(const Pair& pair, bool sideA, Phase phase) const {
    const Side& self = sideA ? pair.a : pair.b;
    const Side& other = sideA ? pair.b : pair.a;
    Collision c;
    c.collider = other.collider;
    c.rigidbody = other.entry->body ? other.entry->body->rigidbody : nullptr;
    // Velocity of the other side as seen from this one: 2 along x here and -1 there gives -3.
    c.relativeVelocity = other.velocity - self.velocity;
    // An exiting pair's contact range refers to points of an earlier step, so it must not be used
    // to index m_ContactPoints now.
    if (phase == Phase::Exit) return c;
    for (uint32_t i = pair.firstContact; i < pair.firstContact + pair.contactCount; ++i) {
        const Contact& p = m_ContactPoints[i];
        // The stored normal points towards side a; flipping it for side b makes both receivers see
        // it pointing at themselves.
        c.contacts.push_back({p.point, sideA ? p.normal : -p.normal, p.separation, self.collider, other.collider});
    }
    return c;
}

void ContactTracker::CallHook(Component& c, Collider& other, const Collision* collision, Phase phase) {
    Runtime& rt = Runtime::Get();
    // A null collision marks a trigger pair, whose hooks receive just the other collider.
    if (!collision) {
        switch (phase) {
            case Phase::Enter: rt.Guard(c, "OnTriggerEnter", [&] { c.OnTriggerEnter(other); }); break;
            case Phase::Stay: rt.Guard(c, "OnTriggerStay", [&] { c.OnTriggerStay(other); }); break;
            case Phase::Exit: rt.Guard(c, "OnTriggerExit", [&] { c.OnTriggerExit(other); }); break;
        }
        return;
    }
    switch (phase) {
        case Phase::Enter: rt.Guard(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(*collision); }); break;
        case Phase::Stay: rt.Guard(c, "OnCollisionStay", [&] { c.OnCollisionStay(*collision); }); break;
        case Phase::Exit: rt.Guard(c, "OnCollisionExit", [&] { c.OnCollisionExit(*collision); }); break;
    }
}

}  // namespace Engine::PhysicsDetail
