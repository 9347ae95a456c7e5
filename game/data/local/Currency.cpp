/*
 * Formats m_Value anew on each call through the shared number formatter.
 */
#include "game/data/local/Currency.h"
#include "game/core/Utilities.h"

namespace Corvane::Data::Local {

std::string Currency::m_PrettyValue() const { return Core::Utilities::Utilities::GetPrettyValue(m_Value); }

}  // namespace Corvane::Data::Local
