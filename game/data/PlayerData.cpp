/*
 * Loads the player's record from its JSON file, falls back to a backup or a fresh record, and
 * writes it back on request. The load state ties the two together: a save reaches the disk only
 * once loading has ended in a usable record, whether read or new. Damage and unreadability are
 * kept apart throughout, since a damaged file may be moved aside and replaced, while an unreadable
 * one must stay untouched.
 */
#include "game/data/PlayerData.h"
#include "engine/content/Json.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PersistentFile.h"
#include "game/core/Logger.h"
#include <algorithm>
#include <cctype>
#include <utility>

namespace Corvane::Data {

VR_REGISTER_ASSET(PlayerData);

using Core::Logger;
using Local::GameData;

namespace {
constexpr const char* kTag = "PlayerData";

// True for empty text as well. The unsigned char parameter matters, as isspace is undefined for
// negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Values the game would index with or count down from; they load as their defaults instead.
void ReplaceUnusable(int32_t& value, const std::string& what, const std::string& file) {
    if (value >= 0) return;
    Logger::LogWarning(kTag, file + ": " + what + " " + std::to_string(value) + " cannot be used; keeping the default 0");
    value = 0;
}

// Runs after parsing, on values of the right type but out of range: a level index of -3 loads as
// 0, so LevelNumber gives 1.
void ReplaceUnusableValues(GameData& data, const std::string& file) {
    ReplaceUnusable(data.m_CurrentLevelIndex, "m_CurrentLevelIndex", file);
    ReplaceUnusable(data.m_LevelLoopCount, "m_LevelLoopCount", file);
    for (auto& upgrade : data.m_IncrementalData.m_Data)
        ReplaceUnusable(upgrade.m_LevelIndex, "m_LevelIndex of " + upgrade.m_Id, file);
}

// A failed move is only logged, and loading goes on with the backup.
void KeepAside(const Engine::PersistentFile& file, const std::string& fault) {
    std::string aside, error;
    if (file.MoveAside(PlayerData::kDamagedSuffix, aside, error))
        Logger::LogWarning(kTag, " Player Data Damaged (" + fault + "), kept as " + aside);
    else
        Logger::LogWarning(kTag, " Player Data Damaged (" + fault + "), and it cannot be kept aside: " + error);
}
}  // namespace

std::shared_ptr<GameData> PlayerData::ParseRecord(const std::string& text, const std::string& file,
                                                  std::string& fault) {
    auto record = std::make_shared<GameData>();
    // Returns before the parser, which would find no JSON value in blank text.
    if (IsBlank(text)) return record;
    try {
        const nlohmann::json doc = Engine::Content::ParseJson(text, file);
        if (!doc.is_object()) {
            fault = file + ": expected an object, found " + doc.type_name();
            return nullptr;
        }
        Engine::Content::ReadOptions options;
        options.lenient = true;
        options.file = file;
        Engine::Content::FromJson(doc, *record, options);
    } catch (const Engine::ContentError& e) {
        fault = e.what();
        return nullptr;
    }
    ReplaceUnusableValues(*record, file);
    return record;
}

// Dereferences m_Data, so the pointer must never be null. The save file is written from the record
// itself and has no enclosing m_Data member.
void PlayerData::Reflect(Engine::Reflector& r) { r.Field("m_Data", *m_Data); }

std::string PlayerData::FilePath() { return Engine::PersistentFile::InDataFolder(m_FileName); }

void PlayerData::StartFresh() {
    m_Data = std::make_shared<GameData>();
    // A new record counts as loaded, which lets the next save create the file.
    m_LoadState = LoadState::Loaded;
    Logger::Log(kTag, " Player Data Can't Load. New Data Created");
}

void PlayerData::Take(std::shared_ptr<GameData> record, const std::string& message) {
    m_Data = std::move(record);
    m_LoadState = LoadState::Loaded;
    Logger::Log(kTag, message);
}

// A file that cannot be read is no damage: it stays as it is and this run saves nothing over it.
void PlayerData::RefuseToSave(const std::string& fault) {
    // m_Data is left alone, so the game plays on with the record already in memory.
    m_LoadState = LoadState::Unreadable;
    Logger::LogError(kTag, " Player Data Can't Load (" + fault + "); progress made now will not be saved");
}

PlayerData::Outcome PlayerData::TryLoad(const Engine::PersistentFile& file, const std::string& message) {
    std::string text, fault;
    if (!file.Read(text, fault)) {
        RefuseToSave(fault);
        return Outcome::Unreadable;
    }
    if (auto record = ParseRecord(text, file.path(), fault)) {
        Take(std::move(record), message + file.path());
        return Outcome::Loaded;
    }
    // The outcome carries no text, so the fault is kept here for LoadData to report.
    m_LastFault = fault;
    return Outcome::Damaged;
}

void PlayerData::LoadData() {
    const Engine::PersistentFile file(FilePath());
    file.RemoveStaleTemporary();
    // A missing file means a fresh start; the backup is consulted only when the main file is
    // damaged.
    if (!file.Exists()) return StartFresh();
    if (TryLoad(file, " Player Data Loaded ") != Outcome::Damaged) return;
    // Must come before the backup is tried, because a damaged backup overwrites m_LastFault.
    KeepAside(file, m_LastFault);
    const Engine::PersistentFile backup(file.backupPath());
    if (backup.Exists()) {
        const Outcome outcome = TryLoad(backup, " Player Data Loaded From Backup ");
        // An unreadable backup ends the load here too, with saving refused for this run.
        if (outcome != Outcome::Damaged) return;
        Logger::LogWarning(kTag, " Player Data Backup Unusable (" + m_LastFault + ")");
    }
    StartFresh();
}

void PlayerData::SaveData() {
    // The record is replaced even when the save is then skipped or fails, so references into the
    // old one must not be kept across this call.
    m_Data = std::make_shared<GameData>(m_Data->Clone());
    if (m_LoadState != LoadState::Loaded) return SkipSave();
    const Engine::PersistentFile file(FilePath());
    std::string error;
    if (!file.Write(Engine::Content::ToJsonString(*m_Data), error)) {
        Logger::LogError(kTag, " Player Data Can't Save (" + error + ")");
        return;
    }
    Logger::Log(kTag, " Player Data Saved " + file.path());
}

// Before the load, the record in memory is no one's progress and the file on disk may be; after a
// failed read the file may still hold it.
void PlayerData::SkipSave() {
    if (m_LoadState == LoadState::NotLoaded) {
        Logger::Log(kTag, " Player Data Not Saved: the save file has not been loaded yet");
        return;
    }
    // Each refused save is reported to PersistentFile, but the error is logged only the first
    // time, so frequent saves don't flood the log.
    Engine::PersistentFile::ReportRefusedWrite();
    if (std::exchange(m_RefusalReported, true)) return;
    Logger::LogError(kTag, " Player Data Not Saved: the save file could not be read at start, and it is left as it is");
}

void PlayerData::ResetData() {
    m_Data = std::make_shared<GameData>();
    // Goes through the same checks as any save: before LoadData, or after a failed read, only the
    // record in memory is reset.
    SaveData();
}

}  // namespace Corvane::Data
