/*
 * Links a component to its object's transform, name and active state, and reports enable changes
 * to the runtime.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include <typeinfo>

namespace Engine {

Transform* Component::transform() const { return m_GameObject->transform(); }
const std::string& Component::name() const { return m_GameObject->name(); }

// Must run after construction: inside a base constructor, typeid and the virtual call would still
// name the base.
void Component::BindType() {
    // A subclass without VR_COMPONENT answers with its base's type; its lookups cast instead.
    const ComponentType& own = componentType();
    m_Type = typeid(*this) == own.type() ? &own : nullptr;
}

void Component::SetEnabled(bool value) {
    if (m_Enabled == value) return;
    m_Enabled = value;
    // Under an inactive object only the flag changes; GameObject::RefreshActive reports the
    // component when the object turns active.
    if (!m_GameObject || !m_GameObject->activeInHierarchy()) return;
    if (value) Runtime::Get().ComponentActivated(*this);
    else Runtime::Get().ComponentDeactivated(*this, false);
}

bool Component::isActiveAndEnabled() const { return m_Enabled && m_GameObject && m_GameObject->activeInHierarchy(); }

}  // namespace Engine
