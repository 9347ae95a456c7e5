#pragma once
// Private to engine/physics.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include <cstdint>
#include <vector>

#include <LinearMath/btAlignedObjectArray.h>

class btDispatcher;
struct btBroadphasePair;
class btPersistentManifold;

namespace Engine {
class Collider;
class Component;
class GameObject;
struct Collision;
}  // namespace Engine

namespace Engine::PhysicsDetail {

struct ColliderEntry;
class PhysicsWorld;

// Enter, stay and exit from the overlap sets of consecutive steps. Overlaps are read from the
// dispatcher's contact manifolds after the step, then hooks run from these lists; a hook that
// removes a collider only flags the pairs it is in. While no object's contact hooks change, a
// manifold whose two objects stood still keeps the contacts it had, so what was read from it last
// step is taken again; when that holds for all of them, so does last step's list of pairs.
class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world) : m_World(world) {}

    void Update(btDispatcher& dispatcher);
    // The dispatcher's list of manifolds changes: a new one goes at its end, and a released one's
    // place takes the last. What was read of each follows it to its new place.
    void ManifoldAdded(const btPersistentManifold& manifold);
    void ManifoldReleased(const btPersistentManifold& manifold);
    // Partners of the collider's pairs that heard Enter get Exit now; the collider itself hears nothing.
    void ColliderRemoved(const ColliderEntry& entry);

private:
    struct Contact {
        Vec3 point;
        Vec3 normal;  // from b towards a
        float separation;
    };
    struct Side {
        ColliderEntry* entry;
        Collider* collider;
        Handle handle;
        uint32_t serial;
        Vec3 velocity;
        bool announced;  // heard Enter
    };
    struct Pair {
        uint64_t key;
        Side a, b;  // a has the lower serial
        bool trigger;
        bool dead;
        bool entering;
        uint32_t firstContact, contactCount;
    };
    struct RawContact {
        uint64_t key;
        uint32_t order;
        uint32_t hooks;  // of both sides
        ColliderEntry* a;
        ColliderEntry* b;
        Contact contact;
    };
    // What was read from the manifold at an index of the dispatcher's list.
    struct ManifoldRead {
        const btPersistentManifold* manifold;
        const void* body0;
        const void* body1;
        uint32_t first, count;  // its contacts in m_Raw
        bool touching;          // it had contacts
        bool heard;             // and some collider behind it answers contact hooks
    };
    enum class Phase { Enter, Stay, Exit };

    // False when every manifold kept what it had, so last step's pairs still hold.
    bool Collect(btDispatcher& dispatcher);
    bool Unchanged() const;
    bool ManifoldsUnchanged(const std::vector<btBroadphasePair*>& pairs) const;
    // Calls `visit` with every manifold of the pairs while it answers true; false when it stopped.
    template <class Visit>
    bool ForEachManifold(const std::vector<btBroadphasePair*>& pairs, Visit visit) const;
    static bool Same(const btPersistentManifold& m, const ManifoldRead& read);
    // Marks the manifolds of the pairs whose contacts may have changed in this step.
    void MarkChangeable(const std::vector<btBroadphasePair*>& pairs);
    void Reuse(const ManifoldRead& last);
    void Read(const btPersistentManifold& m);
    // Whether this step read the same contacts of the same pairs as the step that last grouped them,
    // so the pairs stand as they are and only take the new contact values.
    bool SamePairs(bool hooksHeld) const;
    void RefreshContacts();
    void SortRaw();
    void GroupPairs();
    void Merge();
    void KeepPairs();
    // `entering`: the pairs are new this step, so some may begin.
    void DeliverAll(bool entering);
    void Deliver(Pair& pair, Phase phase);
    // To the components of the side's object and of its body's object, while the side stays in
    // the world and, unless `otherMayBeGone`, the pair stays alive.
    void DeliverToSide(Pair& pair, bool sideA, Phase phase, bool otherMayBeGone);
    Collision MakeCollision(const Pair& pair, bool sideA, Phase phase) const;
    static void CallHook(Component& c, Collider& other, const Collision* collision, Phase phase);
    static bool Alive(const Side& s);

    PhysicsWorld& m_World;
    std::vector<RawContact> m_Raw;
    std::vector<RawContact> m_LastRaw;
    std::vector<ManifoldRead> m_Reads;
    std::vector<ManifoldRead> m_LastReads;
    std::vector<std::pair<uint64_t, uint32_t>> m_Order;  // key and place in m_Raw, sorted
    std::vector<std::pair<uint64_t, uint32_t>> m_Kept;    // SortRaw's: those taken over, sorted
    std::vector<std::pair<uint64_t, uint32_t>> m_Sorted;  // and those read anew
    static constexpr uint32_t kGone = ~uint32_t(0);
    std::vector<uint32_t> m_NewPlace;  // in m_Raw of each of m_LastRaw's contacts taken over, or kGone
    std::vector<uint32_t> m_Fresh;     // places in m_Raw of the contacts read anew
    uint32_t m_HookChanges = 0;
    // A manifold that had contacts read from it left or moved, so m_Raw no longer follows the
    // dispatcher's list.
    bool m_RawMoved = true;
    bool m_ReadsFollow = true;  // m_Reads[i] is what was read of the dispatcher's manifold i
    uint64_t m_GroupedAtAttachments = ~uint64_t(0);
    bool m_HooksHeld = false;  // no contact hook changed since the last step
    mutable btAlignedObjectArray<btPersistentManifold*> m_PairManifolds;
    std::vector<bool> m_Changeable;  // by manifold index
    std::vector<Contact> m_ContactPoints;
    std::vector<Pair> m_Current;
    std::vector<Pair> m_Pairs;  // this step's overlaps, sorted by key
    std::vector<uint32_t> m_Staying;  // those some component answers Stay for
    std::vector<uint32_t> m_Solid;    // those that are not trigger pairs
    bool m_Entering = true;           // some pair of m_Pairs may still be marked entering
    bool m_AnyDead = false;           // some pair of m_Pairs lost a collider
    std::vector<Pair> m_Exits;  // last step's overlaps that ended
};

}  // namespace Engine::PhysicsDetail
