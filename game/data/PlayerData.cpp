#include "game/data/PlayerData.h"
#include "engine/content/Json.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/PersistentFile.h"
#include "game/core/Logger.h"
#include <algorithm>
#include <cctype>

namespace Corvane::Data {

VR_REGISTER_ASSET(PlayerData);

using Core::Logger;
using Local::GameData;

namespace {
constexpr const char* kTag = "PlayerData";

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Values the game would index with or count down from; they load as their defaults instead.
void ReplaceUnusable(int32_t& value, const std::string& what, const std::string& file) {
    if (value >= 0) return;
    Logger::LogWarning(kTag, file + ": " + what + " " + std::to_string(value) + " cannot be used; keeping the default 0");
    value = 0;
}

void ReplaceUnusableValues(GameData& data, const std::string& file) {
    ReplaceUnusable(data.m_CurrentLevelIndex, "m_CurrentLevelIndex", file);
    ReplaceUnusable(data.m_LevelLoopCount, "m_LevelLoopCount", file);
    for (auto& upgrade : data.m_IncrementalData.m_Data)
        ReplaceUnusable(upgrade.m_LevelIndex, "m_LevelIndex of " + upgrade.m_Id, file);
}

// The record a file holds, or null with the fault. An empty file stands for a fresh record; a member of
// the wrong type keeps its default with a warning.
std::shared_ptr<GameData> ReadRecord(const Engine::PersistentFile& file, std::string& fault) {
    std::string text;
    if (!file.Read(text, fault)) return nullptr;
    auto record = std::make_shared<GameData>();
    if (IsBlank(text)) return record;
    try {
        const nlohmann::json doc = Engine::Content::ParseJson(text, file.path());
        if (!doc.is_object()) {
            fault = file.path() + ": expected an object, found " + doc.type_name();
            return nullptr;
        }
        Engine::Content::ReadOptions options;
        options.lenient = true;
        options.file = file.path();
        Engine::Content::FromJson(doc, *record, options);
    } catch (const Engine::ContentError& e) {
        fault = e.what();
        return nullptr;
    }
    ReplaceUnusableValues(*record, file.path());
    return record;
}

void KeepAside(const Engine::PersistentFile& file, const std::string& fault) {
    std::string error;
    const std::string aside = file.path() + PlayerData::kDamagedSuffix;
    if (file.MoveAside(PlayerData::kDamagedSuffix, error))
        Logger::LogWarning(kTag, " Player Data Damaged (" + fault + "), kept as " + aside);
    else
        Logger::LogWarning(kTag, " Player Data Damaged (" + fault + "), and it cannot be kept aside: " + error);
}
}  // namespace

void PlayerData::Reflect(Engine::Reflector& r) { r.Field("m_Data", *m_Data); }

std::string PlayerData::FilePath() { return Engine::PersistentFile::InDataFolder(m_FileName); }

void PlayerData::StartFresh() {
    m_Data = std::make_shared<GameData>();
    Logger::Log(kTag, " Player Data Can't Load. New Data Created");
}

void PlayerData::LoadData() {
    const Engine::PersistentFile file(FilePath());
    if (!file.Exists()) return StartFresh();
    std::string fault;
    if (auto record = ReadRecord(file, fault)) {
        m_Data = std::move(record);
        Logger::Log(kTag, " Player Data Loaded " + file.path());
        return;
    }
    KeepAside(file, fault);
    const Engine::PersistentFile backup(file.backupPath());
    if (backup.Exists()) {
        if (auto record = ReadRecord(backup, fault)) {
            m_Data = std::move(record);
            Logger::Log(kTag, " Player Data Loaded From Backup " + backup.path());
            return;
        }
        Logger::LogWarning(kTag, " Player Data Backup Unusable (" + fault + ")");
    }
    StartFresh();
}

void PlayerData::SaveData() {
    m_Data = std::make_shared<GameData>(m_Data->Clone());
    const Engine::PersistentFile file(FilePath());
    std::string error;
    if (!file.Write(Engine::Content::ToJsonString(*m_Data), error)) {
        Logger::LogError(kTag, " Player Data Can't Save (" + error + ")");
        return;
    }
    Logger::Log(kTag, " Player Data Saved " + file.path());
}

void PlayerData::ResetData() {
    m_Data = std::make_shared<GameData>();
    SaveData();
}

}  // namespace Corvane::Data
