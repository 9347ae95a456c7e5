#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/ui/Text.h"
#include "game/core/PrettyValue.h"
#include "game/data/local/PlayerDataType.h"
#include <cstdint>
#include <string>

namespace Corvane::Core::UI {

// A coin counter: eases towards the balance it follows every frame, or shows what its owner writes.
class CurrencyBar : public Engine::Component {
    VR_COMPONENT(CurrencyBar)
public:
    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // PersistentData and Specific both read the saved balance.
    int64_t GetCurrency() const;
    void SetCurrencyText(int64_t amount);
    // Eased one frame's step towards the followed amount, or straight onto it.
    void UpdateCurrency(bool lerp);
    void UpdateCurrency(int64_t currentCurrency, int64_t targetCurrency);
    // Counts the text from one amount to the other in 1 / m_IncreaseSpeed seconds, holds the end for a
    // tenth of that and ends exact; `Currency` stays as it was.
    Engine::Routine DOUpdate(int64_t currentCurrency, int64_t targetCurrency);

    Core::Data::PrettyValue CurrencyPrettyValue() const { return Core::Data::PrettyValue(Currency); }

    Engine::Ref<Engine::Text> m_CurrencyText;
    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
    Corvane::Data::Local::PlayerDataType m_DataType = Corvane::Data::Local::PlayerDataType::PersistentData;
    float m_IncreaseSpeed = 0.1f;
    bool m_AutoUpdate = true;
    bool m_PrettyValue = false;
    int64_t Currency = 0;

private:
    bool Follows() const;

    // What this bar wrote last, so a balance that holds still is not formatted again every frame.
    int64_t m_ShownAmount = 0;
    bool m_ShownPretty = false;
    std::string m_Shown;
};

}  // namespace Corvane::Core::UI
