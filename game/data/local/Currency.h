#pragma once
#include "engine/core/Reflect.h"
#include "game/data/LocalData.h"
#include <cstdint>
#include <string>

namespace Corvane::Data::Local {

// One amount of one currency.
class Currency : public Core::Data::LocalData<Currency> {
public:
    Currency() = default;
    explicit Currency(std::string _groupTitle) : GroupTitle(std::move(_groupTitle)) {}

    void Reflect(Engine::Reflector& r) {
        r.Field("m_Value", m_Value);
        r.Field("m_MaxValue", m_MaxValue);
    }

    // The amount in the short number format ("1.5K").
    std::string m_PrettyValue() const;

    // Display label; not saved.
    std::string GroupTitle;
    int64_t m_Value = 0;
    int64_t m_MaxValue = 0;
};

}  // namespace Corvane::Data::Local
