/*
 * Keeps the list of enabled renderers and resolves what each draws with. Enabling and disabling
 * add and remove the renderer, with m_LiveIndex holding its place in the list. Property lookups
 * try the renderer's overrides first, then the drawn material.
 */
#include "engine/render/Renderer.h"
#include "engine/core/LiveList.h"

namespace Engine {

namespace {
LiveList<Renderer>& Renderers() {
    static LiveList<Renderer> list;
    return list;
}
}  // namespace

void Renderer::Reflect(Reflector& r) {
    r.Field("material", m_Material);
    r.Field("overrides", m_Overrides);
}

void Renderer::OnEnable() { Renderers().Add(this, m_LiveIndex); }
void Renderer::OnDisable() { Renderers().Remove(m_LiveIndex); }

const std::vector<Renderer*>& Renderer::Live() { return Renderers().items(); }

const Material& Renderer::drawnMaterial() const {
    const Material* m = m_Material.Get();
    return m ? *m : Material::Default();
}

Color Renderer::GetColor(std::string_view name) const {
    // Null means not overridden, so an override equal to zero or black still wins over the
    // material.
    const Color* c = m_Overrides.FindColor(name);
    return c ? *c : drawnMaterial().GetColor(name);
}

float Renderer::GetFloat(std::string_view name) const {
    const float* f = m_Overrides.FindFloat(name);
    return f ? *f : drawnMaterial().GetFloat(name);
}

}  // namespace Engine
