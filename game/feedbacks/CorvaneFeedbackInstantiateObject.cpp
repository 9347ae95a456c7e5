/*
 * Puts an effect object into the scene on each play, taken from a pool if initialisation built one
 * and copied from the template otherwise. Place then gives it a position and a turn, both chosen
 * by PositionMode through GetPosition and GetRotation, which subclasses can override. The object
 * is remembered, and the authored calls and the code's listeners run last.
 */
#include "game/feedbacks/CorvaneFeedbackInstantiateObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include <cmath>

namespace Corvane::Feedbacks {

using Engine::Vec3;

VR_REGISTER_COMPONENT(CorvaneFeedbackInstantiateObject);

namespace {
// fmod keeps the sign of its input, so negative results are lifted by a full turn: -90 becomes
// 270, and 725 becomes 5.
Vec3 Normalized(Vec3 degrees) {
    for (int axis = 0; axis < 3; ++axis) {
        degrees[axis] = std::fmod(degrees[axis], 360.0f);
        if (degrees[axis] < 0) degrees[axis] += 360.0f;
    }
    return degrees;
}

// A missing transform counts as the origin with no turn, so the modes that depend on one still
// give a result.
Vec3 WorldPositionOf(const Engine::Ref<Engine::Transform>& t) { return t ? t->position() : Vec3(0); }
Vec3 EulerOf(const Engine::Ref<Engine::Transform>& t) { return t ? t->eulerAngles() : Vec3(0); }
}  // namespace

void CorvaneFeedbackInstantiateObject::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("GameObjectToInstantiate", GameObjectToInstantiate);
    r.Field("m_Parent", m_Parent);
    r.Field("PositionMode", PositionMode);
    r.Field("m_RotationMode", m_RotationMode);
    r.Field("TargetTransform", TargetTransform);
    r.Field("TargetPosition", TargetPosition);
    r.Field("m_TargetRotation", m_TargetRotation);
    r.Field("VfxPositionOffset", VfxPositionOffset);
    r.Field("VfxCreateObjectPool", VfxCreateObjectPool);
    r.Field("VfxObjectPoolSize", VfxObjectPoolSize);
    r.Field("m_MutualizeWaitingPools", m_MutualizeWaitingPools);
    r.Field("m_PoolName", m_PoolName);
    r.Field("m_NestWaitingPool", m_NestWaitingPool);
    r.Field("OnSpawn", OnSpawn);
}

void CorvaneFeedbackInstantiateObject::OnInitialization(Engine::GameObject*) {
    if (!active || !VfxCreateObjectPool) return;
    // A repeated initialisation takes the earlier pool and its holder down first, so that pools
    // don't pile up.
    if (Engine::SimpleObjectPool* old = _objectPool.Get()) {
        old->DestroyObjectPool();
        Engine::Destroy(old->gameObject());
    }
    Engine::GameObject* holder = Engine::GameObject::Create(m_PoolName.empty() ? "FeedbackObjectPool" : m_PoolName,
                                                            gameObject()->scene());
    auto* pool = holder->AddComponent<Engine::SimpleObjectPool>();
    // The settings have to be in place before FillObjectPool, which works from them.
    pool->gameObjectToPool = GameObjectToInstantiate;
    pool->poolSize = VfxObjectPoolSize;
    pool->mutualizeWaitingPools = m_MutualizeWaitingPools;
    pool->nestWaitingPool = m_NestWaitingPool;
    pool->FillObjectPool();
    _objectPool = pool;
}

void CorvaneFeedbackInstantiateObject::OnPlay(Vec3 position, float) {
    if (!active || !GameObjectToInstantiate) return;
    Engine::GameObject* spawned = nullptr;
    // Once there is a pool, it is the only source: when it has nothing to give, no fresh copy is
    // made.
    if (Engine::SimpleObjectPool* pool = _objectPool.Get()) {
        spawned = pool->GetPooledGameObject();
        if (spawned) {
            // Placed before it is activated, so that whatever starts on activation starts at the
            // new place.
            Place(*spawned, position);
            spawned->SetActive(true);
        }
    } else {
        spawned = Engine::Instantiate(GameObjectToInstantiate);
        // The parent is set first and the position after it, so Place has the last word on where
        // the copy stands. Pooled objects are not put under m_Parent here.
        if (Engine::Transform* parent = m_Parent.Get()) spawned->transform()->SetParent(parent, true);
        Place(*spawned, position);
    }
    // Stored before the callbacks run, so they can already read it through spawned().
    m_Spawned = spawned;
    OnSpawn.Invoke();
    m_SpawnListeners.Invoke(spawned);
}

void CorvaneFeedbackInstantiateObject::Place(Engine::GameObject& spawned, Vec3 position) const {
    spawned.transform()->SetPosition(GetPosition(position));
    spawned.transform()->Rotate(GetRotation(m_TargetRotation));
}

Vec3 CorvaneFeedbackInstantiateObject::GetPosition(Vec3 position) const {
    switch (PositionMode) {
        case PositionModes::FeedbackPosition: return transform()->position() + VfxPositionOffset;
        case PositionModes::Transform: return WorldPositionOf(TargetTransform) + VfxPositionOffset;
        case PositionModes::WorldPosition: return TargetPosition + VfxPositionOffset;
        // The offset is added along the world axes and doesn't turn with the parent: a parent at
        // (1, 0, 0) and an offset of (0, 2, 0) give (1, 2, 0).
        case PositionModes::LocalPosition: return WorldPositionOf(m_Parent) + VfxPositionOffset;
        case PositionModes::Script: return position + VfxPositionOffset;
    }
    // Reached only by a value outside the enum; no offset is added then.
    return position;
}

Vec3 CorvaneFeedbackInstantiateObject::GetRotation(Vec3 rotation) const {
    switch (PositionMode) {
        case PositionModes::FeedbackPosition: return Normalized(transform()->eulerAngles());
        case PositionModes::Transform: return Normalized(EulerOf(TargetTransform));
        case PositionModes::WorldPosition: return Normalized(m_TargetRotation);
        // Angles are added axis by axis before wrapping: 300 from the parent and 90 authored make
        // 390, which becomes 30.
        case PositionModes::LocalPosition: return Normalized(EulerOf(m_Parent) + m_TargetRotation);
        case PositionModes::Script: return Normalized(rotation);
    }
    return Normalized(rotation);
}

}  // namespace Corvane::Feedbacks
