/*
 * Holds the group and mask settings that affect canvas content, and decides whether the groups
 * around an object let it be used. Changes to them are signalled so that kept canvas results can
 * be renewed.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InterfaceStamp.h"

namespace Engine {

VR_REGISTER_COMPONENT(CanvasGroup);
VR_REGISTER_COMPONENT(RectMask);

void CanvasGroup::Reflect(Reflector& r) {
    r.Field("alpha", m_Alpha);
    r.Field("interactable", m_Interactable);
    r.Field("blocksRaycasts", m_BlocksRaycasts);
    r.Field("ignoreParentGroups", m_IgnoreParentGroups);
    CanvasContentChanged();
}

void CanvasGroup::OnEnable() { CanvasContentChanged(); }
void CanvasGroup::OnDisable() { CanvasContentChanged(); }

// Alpha alone passes CanvasLookChanged; the other setters use SetCanvasField's default signal.
void CanvasGroup::SetAlpha(float alpha) { SetCanvasField(m_Alpha, alpha, CanvasLookChanged); }
void CanvasGroup::SetInteractable(bool value) { SetCanvasField(m_Interactable, value); }
void CanvasGroup::SetBlocksRaycasts(bool value) { SetCanvasField(m_BlocksRaycasts, value); }
void CanvasGroup::SetIgnoreParentGroups(bool value) { SetCanvasField(m_IgnoreParentGroups, value); }

void RectMask::OnEnable() { CanvasContentChanged(); }
void RectMask::OnDisable() { CanvasContentChanged(); }

// Walks from the object itself up to the root, skipping disabled groups. A group's own
// interactable flag is tested before ignoreParentGroups, so a non-interactable group blocks even
// when it ignores its parents.
bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (Transform* t = go.transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (!c->Is<CanvasGroup>() || !c->enabled()) continue;
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            if (!g->m_Interactable) return false;
            if (g->m_IgnoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Engine
