// The save loader: any text loads as a record or is refused with a fault, and a record that loaded
// reads back unchanged from what saving it writes.
#include "engine/content/Json.h"
#include "fuzz/FuzzSupport.h"
#include "game/data/PlayerData.h"

using Corvane::Data::PlayerData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::SharedRuntime();
    std::string fault;
    const auto record = PlayerData::ParseRecord(Fuzz::Text(data, size), "data.json", fault);
    if (!record) return 0;
    const std::string saved = Engine::Content::ToJsonString(*record);
    const auto reloaded = PlayerData::ParseRecord(saved, "data.json", fault);
    Fuzz::Require(reloaded != nullptr, "a saved record does not load");
    Fuzz::Require(Engine::Content::ToJsonString(*reloaded) == saved, "a saved record loads as another record");
    return 0;
}
