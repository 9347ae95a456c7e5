/*
 * Keeps running totals of coins earned and spent and samples them into two charts over play time.
 * Other code adds to the totals directly; a sample only copies their values at that moment.
 * InitEconomyChart has to come before the run's first coins, since it clears totals and charts
 * alike.
 */
#include "game/data/LocalVariables.h"
#include "engine/core/TypeRegistry.h"
#include <algorithm>

namespace Corvane::Data {

VR_REGISTER_ASSET(LocalVariables);

namespace {
// AddKey would overwrite a key at the same time; the chart keeps the first sample instead.
void AddSample(Engine::AnimationCurve& chart, float time, int64_t total) {
    // Times are compared exactly, so only an identical float counts as taken.
    const bool taken = std::any_of(chart.keys.begin(), chart.keys.end(),
                                   [time](const Engine::Keyframe& key) { return key.time == time; });
    if (!taken) chart.AddKey(time, static_cast<float>(total));
}
}  // namespace

void LocalVariables::Reflect(Engine::Reflector& r) {
    r.Field("m_ProductionType", m_ProductionType);
    r.Field("m_EconomyChartUpdateFrequency", m_EconomyChartUpdateFrequency);
    r.Field("m_TotalEarnedMoney", m_TotalEarnedMoney);
    r.Field("m_TotalSpentMoney", m_TotalSpentMoney);
    r.Field("m_EarnedMoneyChart", m_EarnedMoneyChart);
    r.Field("m_SpentMoneyChart", m_SpentMoneyChart);
}

void LocalVariables::InitEconomyChart() {
    m_TotalEarnedMoney = 0;
    m_TotalSpentMoney = 0;
    m_EarnedMoneyChart = {};
    m_SpentMoneyChart = {};
    // Runs after the clearing, because sampling reads the totals and skips times already charted.
    // A later sample at exactly 0.5 s therefore changes nothing.
    for (float time : {0.0f, 0.5f}) UpdateEconomyChart(time);
}

void LocalVariables::UpdateEconomyChart(float _time) {
    AddSample(m_EarnedMoneyChart, _time, m_TotalEarnedMoney);
    AddSample(m_SpentMoneyChart, _time, m_TotalSpentMoney);
}

}  // namespace Corvane::Data
