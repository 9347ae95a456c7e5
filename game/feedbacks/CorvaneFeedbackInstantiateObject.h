#pragma once
#include "engine/core/Callback.h"
#include "engine/core/Listeners.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/feedback/SimpleObjectPool.h"
#include <string>
#include <vector>

namespace Corvane::Feedbacks {

// Spawns an effect object, a pooled copy or a new copy of a template, at a chosen place and turn.
class CorvaneFeedbackInstantiateObject : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackInstantiateObject)
public:
    enum class PositionModes { FeedbackPosition = 0, Transform = 1, WorldPosition = 2, LocalPosition = 3, Script = 4 };
    using RotationModes = PositionModes;

    void Reflect(Engine::Reflector& r) override;

    Engine::TemplateRef GameObjectToInstantiate;
    Engine::Ref<Engine::Transform> m_Parent;
    PositionModes PositionMode = PositionModes::FeedbackPosition;
    // Authored, but the turn follows PositionMode.
    RotationModes m_RotationMode = RotationModes::FeedbackPosition;
    Engine::Ref<Engine::Transform> TargetTransform;
    Engine::Vec3 TargetPosition{0, 0, 0};
    Engine::Vec3 m_TargetRotation{0, 0, 0};
    Engine::Vec3 VfxPositionOffset{0, 0, 0};
    bool VfxCreateObjectPool = false;
    int32_t VfxObjectPoolSize = 5;
    bool m_MutualizeWaitingPools = false;
    std::string m_PoolName;
    bool m_NestWaitingPool = true;
    // Authored calls, then the code's listeners with the spawned object (null when the pool had none).
    Engine::PersistentCallback OnSpawn;
    Engine::Listeners<Engine::GameObject*> m_SpawnListeners;

    Engine::SimpleObjectPool* objectPool() const { return _objectPool.Get(); }
    Engine::GameObject* spawned() const { return m_Spawned.Get(); }

    virtual Engine::Vec3 GetPosition(Engine::Vec3 position) const;
    // Euler degrees, each in 0..360.
    virtual Engine::Vec3 GetRotation(Engine::Vec3 rotation) const;

protected:
    void OnInitialization(Engine::GameObject* owner) override;
    void OnPlay(Engine::Vec3 position, float intensity) override;

private:
    void Place(Engine::GameObject& spawned, Engine::Vec3 position) const;

    Engine::Ref<Engine::SimpleObjectPool> _objectPool;
    Engine::Ref<Engine::GameObject> m_Spawned;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackInstantiateObject::PositionModes, VR_ENUM_VALUE(FeedbackPosition),
        VR_ENUM_VALUE(Transform), VR_ENUM_VALUE(WorldPosition), VR_ENUM_VALUE(LocalPosition), VR_ENUM_VALUE(Script));
