/*
 * Keeps a marker at the ending platform whose index is the player's stored record. Start places
 * and labels it provisionally, and the first update in the Playing state snaps it to the platform.
 * It then stands still until the finish event sets touchFinish, after which each update checks
 * visibility again and eases it toward the current record. The record and the generator's platform
 * holder are read afresh each time, so no platform pointer is kept between frames.
 */
#include "game/level/HighScoreController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "game/core/EventManager.h"
#include "game/data/PlayerData.h"
#include "game/game_flow/GameManager.h"
#include "game/level/FinishController.h"
#include "game/level/RunnerEndingGenerator.h"
#include <algorithm>
#include <cstdio>

namespace Corvane::Game {

VR_REGISTER_COMPONENT(HighScoreController);

using Managers::EventManager;

namespace {
constexpr float kPlatformMetres = 10;
constexpr float kFollowRate = 3;

// Missing player data gives the same -1 as an empty record, so callers have one case to handle.
int32_t Record() {
    const Data::PlayerData* player = Data::PlayerData::Instance();
    return player ? player->m_Data->m_FinishHighScore : -1;
}

bool IsPlaying() {
    const Managers::GameManager* game = Managers::GameManager::Instance();
    return game && game->m_State == Managers::GameManager::State::Playing;
}
}  // namespace

void HighScoreController::Reflect(Engine::Reflector& r) {
    r.Field("m_Container", m_Container);
    r.Field("HighScoreText", HighScoreText);
    r.Field("m_RunnerEndingGenerator", m_RunnerEndingGenerator);
    r.Field("touchFinish", touchFinish);
    r.Field("runnerStarted", runnerStarted);
}

void HighScoreController::OnEnable() { EventManager::StartListening(FinishController::kOnFinish, {this, &HighScoreController::OnFinish}); }

void HighScoreController::OnDisable() { EventManager::StopListening(FinishController::kOnFinish, {this, &HighScoreController::OnFinish}); }

void HighScoreController::OnFinish(const Managers::EventPayload*) { touchFinish = true; }

void HighScoreController::Start() {
    ShowByRecord();
    CheckHighScore();
}

void HighScoreController::Update() {
    if (!runnerStarted) {
        if (!IsPlaying()) return;
        runnerStarted = true;
        ShowByRecord();
        // Jumps straight to the platform instead of easing, so the marker is in place from the
        // first playing frame. Only z changes; x and y stay as they were.
        if (const Engine::Transform* platform = Shown() ? RecordPlatform() : nullptr) {
            Engine::Vec3 at = transform()->position();
            at.z = platform->position().z;
            transform()->SetPosition(at);
            SetLabel();
        }
        return;
    }
    // Between the start of play and the finish line the marker is left alone, even if the record
    // changes.
    if (!touchFinish) return;
    ShowByRecord();
    CheckHighScore();
}

void HighScoreController::Active() {
    if (m_Container) m_Container->SetActive(true);
}

void HighScoreController::Deactive() {
    if (m_Container) m_Container->SetActive(false);
}

void HighScoreController::ShowByRecord() {
    // Must run before CheckHighScore, which does nothing while the container is inactive.
    if (Record() != -1 && RecordPlatform()) Active();
    else Deactive();
}

bool HighScoreController::Shown() const { return m_Container && m_Container->activeSelf(); }

const Engine::Transform* HighScoreController::RecordPlatform() const {
    const RunnerEndingGenerator* generator = m_RunnerEndingGenerator.Get();
    const Engine::Transform* holder = generator ? generator->PlatformHolder.Get() : nullptr;
    const int32_t record = Record();
    // The record is a zero-based child index. With 12 platforms 0 to 11 are valid; a record of 15
    // from a longer level gives null, which hides the marker.
    if (!holder || record < 0 || record >= holder->childCount()) return nullptr;
    return holder->GetChild(record);
}

void HighScoreController::CheckHighScore() {
    const Engine::Transform* platform = Shown() ? RecordPlatform() : nullptr;
    if (!platform) return;
    const Engine::Vec3 from = transform()->position();
    const Engine::Vec3 target(from.x, from.y, platform->position().z);
    // The step is a share of the remaining distance: at 60 frames a second 3/60 = 0.05 of it per
    // frame. A half-second frame would give 1.5, and the clamp to 1 lands on the target instead of
    // overshooting.
    const float t = std::clamp(Engine::Time::deltaTime() * kFollowRate, 0.0f, 1.0f);
    transform()->SetPosition(from + (target - from) * t);
    SetLabel();
}

std::string HighScoreController::GetPrettyHighScoreValue(float highScoreLength) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(highScoreLength * kPlatformMetres));
    return text;
}

void HighScoreController::SetLabel() {
    Engine::TextLabel* label = HighScoreText.Get();
    if (!label) return;
    // The unit is added here, not in GetPrettyHighScoreValue, so record 3 reads "30.0M".
    label->SetText(m_ShownRecord.Text(static_cast<float>(Record()), [](float record) { return GetPrettyHighScoreValue(record) + "M"; }));
}

}  // namespace Corvane::Game
