#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"
#include "game/data/local/Currency.h"
#include <string>

namespace Corvane::Data::Local {

// The balances of one group of currencies; the game has one currency, the coin.
class CurrencyData : public Core::Data::LocalData<CurrencyData> {
public:
    CurrencyData() = default;
    explicit CurrencyData(std::string _groupTitle) : GroupTitle(std::move(_groupTitle)) {}

    void Reflect(Engine::Reflector& r) { r.Field("m_Coin", m_Coin); }

    // Display label; not saved.
    std::string GroupTitle;
    Currency m_Coin{"Coin"};
};

}  // namespace Corvane::Data::Local
