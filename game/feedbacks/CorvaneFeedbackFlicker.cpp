/*
 * Blinks a renderer by switching one colour property between the flicker colour and the colour
 * read at initialisation. OnInitialization finds the renderer and the property and remembers the
 * colour; it has to come before a play, as Flicker ends at once while no property was found.
 * OnPlay starts the Flicker routine, and both that routine and OnReset write through SetColor.
 */
#include "game/feedbacks/CorvaneFeedbackFlicker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace Corvane::Feedbacks {

VR_REGISTER_COMPONENT(CorvaneFeedbackFlicker);

namespace {
constexpr std::string_view kMainColor = Engine::ShaderProperty::kBaseColor;

// The squared distance over all four channels is compared, so colours less than 0.00001 apart
// count as the same.
bool Same(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The feedback is held by reference across the wait, so it has to outlive the routine.
Engine::Routine Pause(const Engine::FeedbackBase& feedback, float seconds) {
    if (feedback.timing.timescaleMode == Engine::FeedbackTimescale::Scaled) co_await Engine::Wait::Seconds(seconds);
    else co_await Engine::Wait::SecondsRealtime(seconds);
}
}  // namespace

void CorvaneFeedbackFlicker::Reflect(Engine::Reflector& r) {
    FeedbackBase::Reflect(r);
    r.Field("BoundRenderer", BoundRenderer);
    r.Field("Mode", Mode);
    r.Field("PropertyName", PropertyName);
    r.Field("FlickerDuration", FlickerDuration);
    r.Field("FlickerOctave", FlickerOctave);
    r.Field("FlickerColor", FlickerColor);
}

void CorvaneFeedbackFlicker::OnInitialization(Engine::GameObject* owner) {
    // Cleared first, so that a repeated initialisation that finds nothing leaves the flicker off.
    _propertyFound = false;
    if (!active) return;
    // A renderer already set is kept; otherwise the owner's own comes before one among its
    // children.
    if (!BoundRenderer && owner) {
        Engine::Renderer* found = owner->GetComponent<Engine::Renderer>();
        if (!found) found = owner->GetComponentInChildren<Engine::Renderer>(true);
        BoundRenderer = found;
        if (found && found->drawnMaterial().HasProperty(kMainColor)) _initialFlickerColor = found->GetColor(kMainColor);
    }
    const Engine::Renderer* renderer = BoundRenderer.Get();
    if (!renderer) return;
    const Engine::Material& material = renderer->drawnMaterial();
    if (Mode == Modes::PropertyName && material.HasProperty(PropertyName)) {
        _propertyFound = true;
        _initialFlickerColor = renderer->GetColor(PropertyName);
    } else if (Mode == Modes::Color && material.HasProperty(kMainColor)) {
        _propertyFound = true;
        _initialFlickerColor = renderer->GetColor(kMainColor);
    }
}

void CorvaneFeedbackFlicker::OnPlay(Engine::Vec3, float) {
    if (!active || !BoundRenderer) return;
    StartRoutine(Flicker(BoundRenderer.Get(), _initialFlickerColor, FlickerColor, FlickerOctave, feedbackDuration()));
}

Engine::Routine CorvaneFeedbackFlicker::Flicker(Engine::Renderer* renderer, Engine::Color initial, Engine::Color flicker,
                                                float octave, float duration) {
    if (!renderer || !_propertyFound || Same(initial, flicker)) co_return;
    const double stop = feedbackTime() + duration;
    // Time is tested only before a full pair of colours, so a play can outlast its duration: with
    // 0.2 seconds and an octave of 0.04, pairs start at about 0, 0.08 and 0.16 and the last ends
    // at about 0.24.
    while (feedbackTime() < stop - Engine::kTimeEpsilon) {
        SetColor(flicker);
        co_await Pause(*this, octave);
        SetColor(initial);
        co_await Pause(*this, octave);
    }
    SetColor(initial);
}

void CorvaneFeedbackFlicker::SetColor(Engine::Color color) {
    Engine::Renderer* renderer = BoundRenderer.Get();
    if (!renderer) return;
    // A named property relies on the check made at initialisation, while the main colour is looked
    // for in the drawn material on each write.
    if (Mode == Modes::PropertyName) {
        if (_propertyFound) renderer->SetColor(PropertyName, color);
    } else if (renderer->drawnMaterial().HasProperty(kMainColor)) {
        renderer->SetColor(kMainColor, color);
    }
}

void CorvaneFeedbackFlicker::OnReset() {
    if (active && BoundRenderer) SetColor(_initialFlickerColor);
}

}  // namespace Corvane::Feedbacks
