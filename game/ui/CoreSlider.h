#pragma once
#include "engine/core/Component.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace Corvane::Core::UI {

// A fill bar: the fill amount of a filled image, set at once or eased towards a value.
class CoreSlider : public Engine::Component {
    VR_COMPONENT(CoreSlider)
public:
    void Reflect(Engine::Reflector& r) override;

    void SetValue(float amount);
    // Cancels a running ease first, so one runs at a time.
    void SetValueLerp(float amount, float duration);

    Engine::Ref<Engine::Image> m_Fill;

private:
    Engine::Routine IE_Lerp(float amount, float duration);

    Engine::RoutineHandle m_LerpRoutine;
};

}  // namespace Corvane::Core::UI
