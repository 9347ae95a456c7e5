#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include <string>
#include <vector>

namespace Engine {

// The holder object of a pool's waiting copies; poolers that share it by name share its list.
class WaitingPool final : public Component {
    VR_COMPONENT(WaitingPool)
public:
    std::vector<Ref<GameObject>> pooledObjects;

    // A live holder object of this name, or null.
    static WaitingPool* FindByName(const std::string& name);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine
