/*
 * Exposes the trigger year and weapon that the controller's CheckEvolve chooses by.
 */
#include "game/shooting/EvolveData.h"
#include "game/shooting/BaseShooter.h"

namespace Corvane::Game {

void EvolveData::Reflect(Engine::Reflector& r) {
    r.Field("m_TriggerValue", m_TriggerValue);
    r.Field("m_Shooter", m_Shooter);
}

}  // namespace Corvane::Game
