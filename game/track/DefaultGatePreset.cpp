/*
 * Serves gate records by type from two lists that reflection fills: one keyed by gate type, the
 * other by the double-or-triple kind. Both getters share one linear search, so where two records
 * carry the same type the later one is never reached. GateBuff asks here for its fire-rate and
 * range records when a buff is applied.
 */
#include "game/track/DefaultGatePreset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Sprite.h"
#include <algorithm>

namespace Corvane::Game {

VR_REGISTER_ASSET(DefaultGatePreset);

void DefaultGatePreset::TypeParameters::Reflect(Engine::Reflector& r) {
    r.Field("m_GateType", m_GateType);
    r.Field("m_Title", m_Title);
    r.Field("m_Image", m_Image);
    r.Field("m_IndicatorMultiplier", m_IndicatorMultiplier);
    r.Field("m_CollectMultiplier", m_CollectMultiplier);
    r.Field("m_PositiveColor", m_PositiveColor);
    r.Field("m_NotrColor", m_NotrColor);
    r.Field("m_NegativeColor", m_NegativeColor);
    r.Field("m_QuestionColor", m_QuestionColor);
}

void DefaultGatePreset::TypeAdditionalBullet::Reflect(Engine::Reflector& r) {
    r.Field("m_GateType", m_GateType);
    r.Field("m_Title", m_Title);
    r.Field("m_Sprite", m_Sprite);
    r.Field("m_TitleSprite", m_TitleSprite);
    r.Field("m_Color", m_Color);
    r.Field("m_QuestionColor", m_QuestionColor);
}

void DefaultGatePreset::Reflect(Engine::Reflector& r) {
    r.Field("m_TypeParameters", m_TypeParameters);
    r.Field("m_TypeAdditionalBullet", m_TypeAdditionalBullet);
}

namespace {
// One template serves both lists because each record struct names its key `m_GateType`, though the
// two key types differ.
template <class Record, class Type>
const Record* FirstOfType(const std::vector<Record>& records, Type type) {
    auto it = std::find_if(records.begin(), records.end(), [type](const Record& r) { return r.m_GateType == type; });
    // The result points into the vector's own storage, so a resize of the list can leave it
    // dangling; fetch it again at each use instead of keeping it.
    return it == records.end() ? nullptr : &*it;
}
}  // namespace

const DefaultGatePreset::TypeParameters* DefaultGatePreset::GetTypeParameters(GateType type) const {
    return FirstOfType(m_TypeParameters, type);
}

const DefaultGatePreset::TypeAdditionalBullet* DefaultGatePreset::GetTypeAdditionalBullet(DoubleOrTriple type) const {
    return FirstOfType(m_TypeAdditionalBullet, type);
}

}  // namespace Corvane::Game
