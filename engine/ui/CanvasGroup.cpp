#include "engine/ui/CanvasGroup.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {

VR_REGISTER_COMPONENT(CanvasGroup);
VR_REGISTER_COMPONENT(RectMask);

void CanvasGroup::Reflect(Reflector& r) {
    r.Field("alpha", m_Alpha);
    r.Field("interactable", m_Interactable);
    r.Field("blocksRaycasts", m_BlocksRaycasts);
    r.Field("ignoreParentGroups", m_IgnoreParentGroups);
}

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (Transform* t = go.transform(); t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->m_Interactable) return false;
            if (g->m_IgnoreParentGroups) return true;
        }
    }
    return true;
}

}  // namespace Engine
