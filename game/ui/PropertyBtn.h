#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/CoreButton.h"
#include <string>
#include <vector>

namespace Corvane::UI {

// One upgrade ladder on the interface: the price and value of its next level, the level owned, and the
// look for affordable, not affordable, free and maxed. A press buys the next level.
class PropertyBtn : public Engine::Component {
    VR_COMPONENT(PropertyBtn)
public:
    using Group = std::vector<Engine::Ref<Engine::GameObject>>;
    using Texts = std::vector<Engine::Ref<Engine::Text>>;

    void Reflect(Engine::Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // Does nothing while the free offer shows.
    virtual void OnClick();
    // The analytics event goes out whether or not the coins sufficed.
    virtual void IncrementValue(bool _isRewarded);
    virtual void UpdateState();
    // Shows exactly the given state group and cost group; which list it is decides, not what it holds.
    virtual void SetStates(const Group* _stateObj, const Group* _costStateObj);
    virtual void UpdateCostTexts(const std::string& _text);
    virtual void UpdatePropertyNameTexts(const std::string& _text);
    virtual void UpdateValueTexts(const std::string& _text);
    virtual void UpdateLevelTexts(const std::string& _text);

    Engine::Ref<Core::UI::CoreButton> m_Btn;
    // Display data of the authored look; nothing here fills them.
    std::vector<Engine::Ref<Engine::Image>> m_Icons;
    Engine::Ref<Engine::Sprite> m_Icon;
    std::string m_PropertyName;
    Texts m_PropertyNameTexts;
    Group m_ValidStates;
    Group m_InValidStates;
    Group m_MaxStates;
    Group m_FreeStates;
    Group m_ValidCosts;
    Group m_FreeCosts;
    Group m_MaxCosts;
    Texts m_CostTexts;
    Texts m_ValueTexts;
    Texts m_LevelTexts;
    std::string m_PropertyId;
    // Refresh every frame instead of at start and after each purchase.
    bool m_AutoUpdate = false;
    // The cost in the short number format (1.5K).
    bool m_PrettyValue = false;
};

}  // namespace Corvane::UI
