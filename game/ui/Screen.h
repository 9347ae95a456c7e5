#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Screen.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/SingletonComponent.h"
#include <cstdint>

namespace Corvane::Core::UI {

enum class ScreenState : int32_t { Shown = 0, Hidden = 1 };

// Phones (diagonal under 7.5 inches) scale the interface to their width (0), tablets to their height (1).
float DeviceMatchWidthOrHeight(Engine::Vec2 pixels, float dpi);

// The base of every screen: one instance per screen type, its content (the first child, holding the
// canvas and the scaler) inactive until the show feedback reveals it.
template <class T>
class Screen : public Utilities::SingletonComponent<T> {
public:
    using State = ScreenState;

    void Reflect(Engine::Reflector& r) override {
        r.Field("m_State", m_State);
        r.Field("m_UICamera", m_UICamera);
        r.Field("m_Canvas", m_Canvas);
        r.Field("m_ShowFeedback", m_ShowFeedback);
        r.Field("m_HideFeedback", m_HideFeedback);
        r.Field("m_CanvasScaler", m_CanvasScaler);
    }

    void Awake() override {
        if (Engine::FeedbackSequence* show = m_ShowFeedback.Get()) show->Initialization();
        if (Engine::FeedbackSequence* hide = m_HideFeedback.Get()) hide->Initialization();
        Utilities::SingletonComponent<T>::Awake();
        Engine::GameObject* content = Content();
        if (content) {
            content->SetActive(true);
            m_CanvasScaler = content->GetComponent<Engine::CanvasScaler>();
        }
        BindInterfaceCamera();
        if (Engine::CanvasScaler* scaler = m_CanvasScaler.Get())
            scaler->SetMatchWidthOrHeight(DeviceMatchWidthOrHeight(Engine::Screen::size(), Engine::Screen::dpi()));
        if (content) content->SetActive(false);
    }

    void Start() override {
        if (m_State == State::Hidden) Hide();
    }

    virtual void Show() {
        if (m_State == State::Shown) return;
        m_State = State::Shown;
        if (Engine::FeedbackSequence* show = m_ShowFeedback.Get()) show->PlayFeedbacks();
    }

    // Unguarded on purpose: hiding a hidden screen plays its hide feedback again. A reveal the show
    // feedback still holds back (a screen that waits for the one before it to leave) never comes.
    virtual void Hide() {
        m_State = State::Hidden;
        if (Engine::FeedbackSequence* show = m_ShowFeedback.Get()) show->StopFeedbacks();
        if (Engine::FeedbackSequence* hide = m_HideFeedback.Get()) hide->PlayFeedbacks();
    }

    State m_State = State::Hidden;
    Engine::Ref<Engine::Camera> m_UICamera;
    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
    Engine::Ref<Engine::FeedbackSequence> m_HideFeedback;
    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;

protected:
    Engine::GameObject* Content() const {
        Engine::Transform* root = this->transform();
        return root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
    }

private:
    void BindInterfaceCamera() {
        if (Engine::GameObject* camera = Engine::GameObject::FindWithTag("UICamera"))
            m_UICamera = camera->GetComponent<Engine::Camera>();
        Engine::Camera* camera = m_UICamera.Get();
        if (!camera) return;
        m_Canvas = FirstActiveCanvas(*this->gameObject());
        if (Engine::Canvas* canvas = m_Canvas.Get()) canvas->SetWorldCamera(camera);
    }

    // Active by their own flags: while content is being built its hierarchy flags are not settled yet.
    static Engine::Canvas* FirstActiveCanvas(Engine::GameObject& object) {
        if (!object.activeSelf()) return nullptr;
        if (auto* canvas = object.GetComponent<Engine::Canvas>()) return canvas;
        for (Engine::Transform* child : object.transform()->children())
            if (Engine::Canvas* canvas = FirstActiveCanvas(*child->gameObject())) return canvas;
        return nullptr;
    }
};

}  // namespace Corvane::Core::UI

VR_ENUM(Corvane::Core::UI::ScreenState, VR_ENUM_VALUE(Shown), VR_ENUM_VALUE(Hidden));
