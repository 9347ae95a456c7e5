#pragma once
#include "game/core/SingletonAsset.h"
#include "game/data/RemoteOutPut.h"
#include "game/data/remote/IncrementalData.h"
#include "game/data/remote/LevelOrderData.h"
#include "game/data/remote/Parameters.h"
#include <string>
#include <vector>

namespace Corvane::Data {

// The three remotely tunable records with their built-in values; at start-up each may be replaced by
// the remote configuration's text for its key.
class RemoteVariables : public Core::Utilities::SingletonAsset<RemoteVariables> {
    VR_ASSET(RemoteVariables)
public:
    static constexpr const char* ParametersKey = "Parameters";
    static constexpr const char* IncrementalKey = "Incremental";
    static constexpr const char* LevelOrderKey = "LevelOrder";

    void Reflect(Engine::Reflector& r) override;

    // With m_UseRemote, asks the service for each key (the built-in record's JSON as the default) and
    // takes the answers; without it the built-in records stay. Ready at the end, within the call.
    void Initialize();
    // Replaces each record by a fresh one read from its key's output: members the text lacks take the
    // record's defaults. A text that does not read as its record leaves the record as it is, with a warning.
    void JsonToData();
    // The JSON of the three current records into their outputs.
    void DataToJson();

    bool m_IsReady = false;
    bool m_UseRemote = false;
    Remote::Parameters m_Parameters;
    Remote::IncrementalData m_IncrementalData;
    Remote::LevelOrderData m_LevelOrderData;
    std::vector<Core::Data::RemoteOutPut> m_OutPuts;

private:
    void WarnOfUnknownKeys() const;
    void KeepSavePeriodUsable();
    template <class R>
    void ReadOutput(const char* key, R& record);
    void SetOutput(const std::string& _key, const std::string& _json);
    std::string GetOutPut(const std::string& _key) const;
};

}  // namespace Corvane::Data
