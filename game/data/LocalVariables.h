#pragma once
#include "engine/core/Curve.h"
#include "game/core/SingletonAsset.h"
#include "game/data/ProductionType.h"
#include <cstdint>

namespace Corvane::Data {

// Settings fixed per build, and the economy chart of this run: the in-game coins earned and spent
// since start, sampled over play time. Nothing here is saved.
class LocalVariables : public Core::Utilities::SingletonAsset<LocalVariables> {
    VR_ASSET(LocalVariables)
public:
    void Reflect(Engine::Reflector& r) override;

    // Both totals at 0 and both charts holding the samples at 0 s and 0.5 s.
    void InitEconomyChart();
    // One sample of each total at `_time` seconds since start, unless the chart has one at that time.
    void UpdateEconomyChart(float _time);

    ProductionType m_ProductionType = ProductionType::Prototype;
    float m_EconomyChartUpdateFrequency = 10;
    int64_t m_TotalEarnedMoney = 0;
    int64_t m_TotalSpentMoney = 0;
    Engine::AnimationCurve m_EarnedMoneyChart;
    Engine::AnimationCurve m_SpentMoneyChart;
};

}  // namespace Corvane::Data
