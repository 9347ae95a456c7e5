/*
 * Maps each tunable parameter to a field of its own name. The one mapping serves both directions:
 * RemoteVariables writes the record to JSON as the default and reads the answer back through it,
 * so changing a string here changes the key a remote text must use.
 */
#include "game/data/remote/Parameters.h"

namespace Corvane::Data::Remote {

void Parameters::Reflect(Engine::Reflector& r) {
    r.Field("m_IsDebug", m_IsDebug);
    r.Field("m_DebugConsole", m_DebugConsole);
    // Takes effect through RemoteVariables::Initialize, which hands it to the frame rate once the
    // records are settled.
    r.Field("m_TargetFrame", m_TargetFrame);
    // A remote value of zero or less is replaced by the default right after reading.
    r.Field("m_SavePeriod", m_SavePeriod);
    r.Field("m_LevelEndAddHealth", m_LevelEndAddHealth);
    r.Field("m_GateIncreaseMultiplierAdd", m_GateIncreaseMultiplierAdd);
    r.Field("m_SimulationCollectibleLayerHealthAdd", m_SimulationCollectibleLayerHealthAdd);
    r.Field("m_StartLoopLevel", m_StartLoopLevel);
    r.Field("m_ShopActive", m_ShopActive);
    r.Field("m_PrizesActive", m_PrizesActive);
    r.Field("m_BtnCollectShowDelay", m_BtnCollectShowDelay);
    r.Field("m_ChanceMeterIndicatorSpeed", m_ChanceMeterIndicatorSpeed);
    r.Field("m_InterstitialCooldown", m_InterstitialCooldown);
    r.Field("m_InterstitialStartLevel", m_InterstitialStartLevel);
    r.Field("m_InterAutoShow", m_InterAutoShow);
    r.Field("m_IsRewardResetInter", m_IsRewardResetInter);
    r.Field("m_RateUsCooldown", m_RateUsCooldown);
    r.Field("m_RunnerSpeed", m_RunnerSpeed);
    r.Field("m_RunnerHorizontalMoveSpeed", m_RunnerHorizontalMoveSpeed);
    r.Field("m_RunnerHorizontalSmoothing", m_RunnerHorizontalSmoothing);
    r.Field("m_RunnerHorizontalLimits", m_RunnerHorizontalLimits);
    r.Field("m_RunnerRotateActive", m_RunnerRotateActive);
    r.Field("m_RunnerRotateSpeed", m_RunnerRotateSpeed);
    r.Field("m_RunnerRotateAngle", m_RunnerRotateAngle);
}

}  // namespace Corvane::Data::Remote
