/*
 * Maps vectors, rotations and rigid transforms between the engine's maths types and Bullet's.
 */
#pragma once
// Private to engine/physics.
#include "engine/core/Math.h"
#include <LinearMath/btTransform.h>

namespace Engine::PhysicsDetail {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
// The engine's constructor takes w first, Bullet's takes it last; mixing them up would still
// compile.
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(Quat rotation, Vec3 position) { return btTransform(ToBt(rotation), ToBt(position)); }

}  // namespace Engine::PhysicsDetail
