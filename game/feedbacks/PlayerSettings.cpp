/*
 * Answers both switch questions through one lookup of the player record.
 */
#include "game/feedbacks/PlayerSettings.h"
#include "game/data/PlayerData.h"

namespace Corvane::Feedbacks {

namespace {
// Looked up afresh for each question, since the pointer leads into the player's own data; null
// means there is no record yet to ask.
const Data::Local::SettingsData* Settings() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    return player && player->m_Data ? &player->m_Data->m_Settings : nullptr;
}
}  // namespace

bool IsSoundOn() {
    const Data::Local::SettingsData* settings = Settings();
    return !settings || settings->m_IsSoundOn;
}

bool IsHapticOn() {
    const Data::Local::SettingsData* settings = Settings();
    return !settings || settings->m_IsHapticOn;
}

}  // namespace Corvane::Feedbacks
