#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "game/core/ShownNumber.h"
#include "game/shooting/EvolveData.h"

namespace Engine {
class FeedbackSequence;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Corvane::Game {

// The evolution bar on the game screen: the carried and the next weapon with their trigger years,
// and a bar filling from one to the other with the run's year.
class WeaponSlider : public Engine::Component {
    VR_COMPONENT(WeaponSlider)
public:
    void Reflect(Engine::Reflector& r) override;
    void Start() override;
    void Update() override { UpdateElements(); }

    void UpdateElements();

    float m_LerpSpeed = 5;
    Engine::Ref<Engine::Image> m_CurrentImage;
    Engine::Ref<Engine::Text> m_CurrentText;
    Engine::Ref<Engine::Image> m_NextImage;
    Engine::Ref<Engine::Text> m_NextText;
    Engine::Ref<Engine::Image> m_Slider;
    Engine::Ref<Engine::Slider> m_Sliderr;
    Engine::Ref<Engine::FeedbackSequence> m_EvolveFeedbacks;
    EvolveData _lastCurrentEvolveData;
    bool isEvolving = false;

private:
    float Target(const EvolveData& cur, const EvolveData& next, float year) const;
    void ShowWeapons(const EvolveData& cur, const EvolveData& next);
    static void ShowWeapon(Engine::Image* image, Engine::Text* text, Core::Data::ShownNumber& shown, const EvolveData& weapon);

    Core::Data::ShownNumber m_ShownCurrent, m_ShownNext;
};

}  // namespace Corvane::Game
