#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include <string>
#include <vector>

namespace Engine {

// The project's physics settings: gravity, layer names (index = layer) and the layer pairs that
// do not collide (every other pair does).
class PhysicsSettings final : public Asset {
    VR_ASSET(PhysicsSettings)
public:
    static constexpr const char* kPath = "ProjectSettings/Physics";

    struct LayerPair {
        std::string m_LayerA;
        std::string m_LayerB;
        void Reflect(Reflector& r);
    };

    void Reflect(Reflector& r) override;
    void OnLoaded() override;

    Vec3 gravity() const { return m_Gravity; }
    const std::vector<std::string>& layers() const { return m_Layers; }
    const std::vector<LayerPair>& ignoredCollisions() const { return m_IgnoredCollisions; }

private:
    Vec3 m_Gravity{0, -9.81f, 0};
    std::vector<std::string> m_Layers;
    std::vector<LayerPair> m_IgnoredCollisions;
};

}  // namespace Engine
