/*
 * Lets remote configuration texts replace the built-in tuning records. Initialize turns each
 * built-in record into JSON, offers that as the service's default and stores the answers in
 * m_OutPuts; JsonToData then parses them back into the records. The outputs are thus the hand-over
 * point between the service and the records. The target frame rate is applied last, so it follows
 * whichever Parameters record was kept.
 */
#include "game/data/RemoteVariables.h"
#include "engine/content/Json.h"
#include "engine/core/ContentError.h"
#include "engine/core/FrameRate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/RemoteConfigService.h"
#include "game/core/Logger.h"

namespace Corvane::Data {

VR_REGISTER_ASSET(RemoteVariables);

using Engine::Content::ToJsonString;

void RemoteVariables::Reflect(Engine::Reflector& r) {
    r.Field("m_IsReady", m_IsReady);
    r.Field("m_UseRemote", m_UseRemote);
    r.Field("m_Parameters", m_Parameters);
    r.Field("m_IncrementalData", m_IncrementalData);
    r.Field("m_LevelOrderData", m_LevelOrderData);
    r.Field("m_OutPuts", m_OutPuts);
}

void RemoteVariables::Initialize() {
    m_IsReady = false;
    if (m_UseRemote) {
        // All three texts are made before any record is replaced, so a key the service does not
        // hold gets the built-in values back.
        const std::string parameters = ToJsonString(m_Parameters);
        const std::string incremental = ToJsonString(m_IncrementalData);
        const std::string levelOrder = ToJsonString(m_LevelOrderData);
        SetOutput(ParametersKey, Engine::RemoteConfigService::Get(ParametersKey, parameters));
        SetOutput(IncrementalKey, Engine::RemoteConfigService::Get(IncrementalKey, incremental));
        SetOutput(LevelOrderKey, Engine::RemoteConfigService::Get(LevelOrderKey, levelOrder));
        WarnOfUnknownKeys();
        JsonToData();
    }
    // Runs with or without remote records; it must come after JsonToData, which may change
    // m_TargetFrame.
    Engine::FrameRate::SetTarget(m_Parameters.m_TargetFrame);
    m_IsReady = true;
}

// A period of zero or less (or not a number) would save every frame.
void RemoteVariables::KeepSavePeriodUsable() {
    const float period = m_Parameters.m_SavePeriod;
    if (period > 0) return;
    // A fresh Parameters supplies the default, so a remote period of -5 becomes 60.
    const float fallback = Remote::Parameters{}.m_SavePeriod;
    Core::Logger::LogWarning(name(), "m_SavePeriod " + std::to_string(period) + " is not a period; saving every " +
                                         std::to_string(fallback) + " s instead");
    m_Parameters.m_SavePeriod = fallback;
}

// A misspelt key would otherwise leave its record built-in without a word.
void RemoteVariables::WarnOfUnknownKeys() const {
    for (const std::string& key : Engine::RemoteConfigService::Keys())
        if (key != ParametersKey && key != IncrementalKey && key != LevelOrderKey)
            Core::Logger::LogWarning(name(), "the remote configuration key \"" + key +
                                                 "\" is not one of \"Parameters\", \"Incremental\", \"LevelOrder\"; it is ignored");
}

void RemoteVariables::JsonToData() {
    ReadOutput(ParametersKey, m_Parameters);
    // Checked right after the read, since a text can parse well and still hold an unusable period.
    KeepSavePeriodUsable();
    ReadOutput(IncrementalKey, m_IncrementalData);
    ReadOutput(LevelOrderKey, m_LevelOrderData);
}

// Strict: a record is taken whole or not at all. The output then shows the record kept.
template <class R>
void RemoteVariables::ReadOutput(const char* key, R& record) {
    // Parsing goes into a fresh record because a throw may come halfway; the record in use is
    // replaced only once the whole text has been read.
    R parsed;
    try {
        Engine::Content::ReadOptions options;
        options.file = std::string("remote configuration key ") + key;
        Engine::Content::FromJsonString(GetOutPut(key), parsed, options);
    } catch (const Engine::ContentError& e) {
        Core::Logger::LogWarning(name(), std::string("\"") + key + "\" does not read as its record (" + e.what() +
                                             "); the built-in record stays");
        SetOutput(key, ToJsonString(record));
        return;
    }
    record = std::move(parsed);
}

void RemoteVariables::DataToJson() {
    SetOutput(ParametersKey, ToJsonString(m_Parameters));
    SetOutput(IncrementalKey, ToJsonString(m_IncrementalData));
    SetOutput(LevelOrderKey, ToJsonString(m_LevelOrderData));
}

// Rewrites the first entry with this key. No entry is added here, so m_OutPuts must already list a
// key for its text to be kept.
void RemoteVariables::SetOutput(const std::string& _key, const std::string& _json) {
    for (Core::Data::RemoteOutPut& output : m_OutPuts) {
        if (output.m_Key != _key) continue;
        output.m_OutPut = _json;
        return;
    }
}

std::string RemoteVariables::GetOutPut(const std::string& _key) const {
    for (const Core::Data::RemoteOutPut& output : m_OutPuts)
        if (output.m_Key == _key) return output.m_OutPut;
    return {};
}

}  // namespace Corvane::Data
