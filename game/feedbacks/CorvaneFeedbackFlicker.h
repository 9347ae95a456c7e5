/*
 * Holds the authored settings of a flicker together with the colour and the flag that
 * initialisation fills in for later plays and resets.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/feedback/FeedbackBase.h"
#include "engine/render/Renderer.h"
#include <string>

namespace Corvane::Feedbacks {

// Blinks a renderer between a flash colour and its own colour, and always ends on its own colour.
class CorvaneFeedbackFlicker : public Engine::FeedbackBase {
    VR_COMPONENT(CorvaneFeedbackFlicker)
public:
    enum class Modes { Color = 0, PropertyName = 1 };

    void Reflect(Engine::Reflector& r) override;

    // The multiplier is applied on reading only; SetFeedbackDuration stores the plain seconds.
    float feedbackDuration() const override { return ApplyDurationMultiplier(FlickerDuration); }
    void SetFeedbackDuration(float seconds) override { FlickerDuration = seconds; }

    Engine::Ref<Engine::Renderer> BoundRenderer;
    Modes Mode = Modes::Color;
    // Read only in PropertyName mode; Color mode uses the shader's base colour.
    std::string PropertyName = "_Tint";
    float FlickerDuration = 0.2f;
    // Seconds that one colour is held, so a full blink takes twice as long, 0.08 by default.
    float FlickerOctave = 0.04f;
    Engine::Color FlickerColor{1, 20.0f / 255, 20.0f / 255, 1};

    virtual Engine::Routine Flicker(Engine::Renderer* renderer, Engine::Color initial, Engine::Color flicker,
                                    float octave, float duration);
    virtual void SetColor(Engine::Color color);

protected:
    void OnInitialization(Engine::GameObject* owner) override;
    void OnPlay(Engine::Vec3 position, float intensity) override;
    void OnReset() override;

private:
    Engine::Color _initialFlickerColor;
    // While false, Flicker writes no colour at all.
    bool _propertyFound = false;
};

}  // namespace Corvane::Feedbacks

VR_ENUM(Corvane::Feedbacks::CorvaneFeedbackFlicker::Modes, VR_ENUM_VALUE(Color), VR_ENUM_VALUE(PropertyName));
