#pragma once
#include "engine/core/GameObject.h"

namespace Engine {

// Fades, disables or lets pointers through a whole subtree. Alphas multiply down the tree; a group that
// ignores parent groups starts afresh.
class CanvasGroup final : public Component {
    VR_COMPONENT(CanvasGroup)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether every group from this object up allows interaction.
    static bool GroupsAllowInteraction(const GameObject& go);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

// Clips the drawing and the pointer hits of everything below it to its rect (scrolling pages).
class RectMask final : public Component {
    VR_COMPONENT(RectMask)
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
