#pragma once
#include "game/core/SingletonAsset.h"
#include "game/data/local/GameData.h"
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class PersistentFile;
class Transform;
}

namespace Corvane::Data {

// Holds the player's progress and keeps it in the save file <data folder>/data.json.
class PlayerData : public Core::Utilities::SingletonAsset<PlayerData> {
    VR_ASSET(PlayerData)
public:
    static constexpr const char* m_FileName = "data.json";
    static constexpr const char* kDamagedSuffix = ".corrupt";
    // Coins picked up with the interface effect reach the level's amount this long after, as the
    // effect's coins land on the counter.
    static constexpr float kUIEffectDelay = 1.0f;

    void Reflect(Engine::Reflector& r) override;

    // A file that does not load is kept aside as data.json.corrupt (.2, .3 … when that name is taken) and
    // the backup is tried; without a usable file the record starts fresh. A file that cannot be read at
    // all (no permission, an I/O error, not a regular file) is left alone and nothing is saved this run.
    // Stale temporaries of killed saves go; nothing else is written here.
    void LoadData();
    // Replaces the record by a deep copy of itself, then writes it, once LoadData has settled the record.
    // A save that fails leaves the file as it was and logs one error; the next save tries again.
    void SaveData();
    void ResetData();
    // The record a save file's text holds, or null with the fault. Blank text stands for a fresh record;
    // a member of the wrong type keeps its default with a warning.
    static std::shared_ptr<Local::GameData> ParseRecord(const std::string& text, const std::string& file,
                                                        std::string& fault);

    // Each reports an analytics transaction; nothing checks the balance.
    void IncreaseCoin(int64_t _amount, const std::string& _source);
    void DecreaseCoin(int64_t _amount, const std::string& _source);
    // With the interface effect the credit comes one second later, when the coins reach the counter; it
    // is lost if the scene active now is unloaded first. Raises "OnCollectMoney" at once.
    // 64-bit, for the completed screen's multiplied bonus; the event carries the amount as 32 bits.
    void IncreaseInGameCoin(int64_t _amount, const std::string& _source, bool _isUIEffectActive,
                            Engine::Transform* _uiEffectStartTransform);
    void DecreaseInGameCoin(int32_t _amount, const std::string& _source);
    void CreateInGameCurrencies();
    // Banks the coins of the level; the in-game amount stays until the next CreateInGameCurrencies.
    void SaveInGameCurrencies();
    // The level as players see it and analytics count it: one-based.
    int32_t LevelNumber() const { return m_Data->m_CurrentLevelIndex + 1; }

    // Every save replaces this object: reach it through the instance at the moment of use. A holder of
    // the pointer (or of an aliasing pointer to a part) keeps the old record alive, detached from the save.
    std::shared_ptr<Local::GameData> m_Data = std::make_shared<Local::GameData>();

private:
    enum class LoadState { NotLoaded, Loaded, Unreadable };
    enum class Outcome { Loaded, Damaged, Unreadable };

    static std::string FilePath();
    void StartFresh();
    void Take(std::shared_ptr<Local::GameData> record, const std::string& message);
    void RefuseToSave(const std::string& fault);
    Outcome TryLoad(const Engine::PersistentFile& file, const std::string& message);
    void SkipSave();
    void AddInGameCoin(int64_t _amount);

    LoadState m_LoadState = LoadState::NotLoaded;
    bool m_RefusalReported = false;
    std::string m_LastFault;
};

}  // namespace Corvane::Data
