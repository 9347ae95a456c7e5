/*
 * Builds the payload's JSON from an explicit object, so an empty payload gives {} and not null.
 */
#include "game/core/EventPayload.h"
#include <nlohmann/json.hpp>

namespace Corvane::Managers {

nlohmann::json EventPayload::ToJson() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : m_Entries) out[key] = value.ToJson();
    return out;
}

}  // namespace Corvane::Managers
