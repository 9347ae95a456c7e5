// The remote configuration and the records read from it: any source text gives records, remote or
// built in, and records written out read back as themselves.
#include "engine/content/Json.h"
#include "engine/services/RemoteConfigService.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/RemoteVariables.h"

using Corvane::Data::RemoteVariables;

namespace {
const char* const kKeys[] = {RemoteVariables::ParametersKey, RemoteVariables::IncrementalKey,
                             RemoteVariables::LevelOrderKey};

// Joins all three records into one string, so a single comparison covers them and a difference in
// any one shows.
std::string Records(RemoteVariables& remote) {
    return Engine::Content::ToJsonString(remote.m_Parameters) + Engine::Content::ToJsonString(remote.m_IncrementalData) +
           Engine::Content::ToJsonString(remote.m_LevelOrderData);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The engine is made on the first input and kept, while the records below are new for each
    // input, so no input starts from another's records.
    Fuzz::SharedRuntime();
    const auto source = Engine::RemoteConfigService::ParseSource(Fuzz::Text(data, size), "remote.json");
    if (!source) return 0;
    RemoteVariables remote;
    for (const char* key : kKeys) {
        auto value = source->find(key);
        // A key the source lacks is entered as an empty object, so each of the three keys has an
        // entry when JsonToData runs.
        remote.m_OutPuts.push_back({key, value == source->end() ? std::string("{}")
                                                                : Engine::RemoteConfigService::Answer(*value)});
    }
    remote.JsonToData();
    // Taken after the first read, not from the source text, so whatever that read drops or fills
    // in is not counted as a difference.
    const std::string taken = Records(remote);
    remote.DataToJson();
    remote.JsonToData();
    Fuzz::Require(Records(remote) == taken, "records written out read back as other records");
    return 0;
}
