/*
 * Holds two switches that both start as true, so a new record has sound and haptics on until a
 * reflected value replaces them.
 */
#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"

namespace Corvane::Data::Local {

// The sound and haptics switches.
class SettingsData : public Core::Data::LocalData<SettingsData> {
public:
    void Reflect(Engine::Reflector& r) {
        r.Field("m_IsSoundOn", m_IsSoundOn);
        r.Field("m_IsHapticOn", m_IsHapticOn);
    }

    bool m_IsSoundOn = true;
    bool m_IsHapticOn = true;
};

}  // namespace Corvane::Data::Local
