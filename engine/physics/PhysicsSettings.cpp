/*
 * Reads the physics settings by field name and checks them once loaded, throwing a ContentError at
 * the first broken rule so that layer names can be resolved without doubt afterwards.
 */
#include "engine/physics/PhysicsSettings.h"
#include "engine/core/ContentError.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Layers.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_ASSET(PhysicsSettings);

void PhysicsSettings::LayerPair::Reflect(Reflector& r) {
    r.Field("m_LayerA", m_LayerA);
    r.Field("m_LayerB", m_LayerB);
}

void PhysicsSettings::Reflect(Reflector& r) {
    r.Field("m_Gravity", m_Gravity);
    r.Field("m_Layers", m_Layers);
    r.Field("m_IgnoredCollisions", m_IgnoredCollisions);
}

void PhysicsSettings::OnLoaded() {
    const std::string file = "assets/" + path() + ".json";
    if (m_Layers.size() > static_cast<size_t>(Layers::kCount))
        throw ContentError(file, "", "m_Layers", "more than 32 layers");
    for (size_t i = 0; i < m_Layers.size(); ++i) {
        // Blank entries are unnamed layers and may repeat: "A", "", "", "B" passes.
        if (m_Layers[i].empty()) continue;
        // Searches just the entries before i, so a name does not find itself. For "A", "B", "A"
        // the last one finds index 0 and throws.
        if (std::find(m_Layers.begin(), m_Layers.begin() + static_cast<long>(i), m_Layers[i]) !=
            m_Layers.begin() + static_cast<long>(i))
            throw ContentError(file, "", "m_Layers", "layer name \"" + m_Layers[i] + "\" used twice");
    }
    auto known = [this](const std::string& name) {
        // The blank test keeps a pair with an empty side from matching an unnamed layer.
        return !name.empty() && std::find(m_Layers.begin(), m_Layers.end(), name) != m_Layers.end();
    };
    for (const auto& pair : m_IgnoredCollisions) {
        for (const std::string* name : {&pair.m_LayerA, &pair.m_LayerB})
            if (!known(*name))
                throw ContentError(file, "", "m_IgnoredCollisions", "no layer is named \"" + *name + "\"");
    }
}

}  // namespace Engine
