#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include <vector>

namespace Engine {

template <class T>
class LiveList;

// Draws a mesh with a shared material. Overrides set on the renderer change what it draws alone and
// leave the material as it is. Disabled renderers draw nothing.
class Renderer : public Component {
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    Material* sharedMaterial() const { return m_Material.Get(); }
    void SetSharedMaterial(Material* material) { m_Material = material; }
    // The shared material, or the default one when there is none.
    const Material& drawnMaterial() const;

    void SetColor(std::string_view name, Color value) { m_Overrides.SetColor(name, value); }
    void SetFloat(std::string_view name, float value) { m_Overrides.SetFloat(name, value); }
    void ClearOverrides() { m_Overrides.Clear(); }
    const MaterialProperties& overrides() const { return m_Overrides; }
    // What this renderer draws with: its override, else the material's value.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // The mesh to draw this frame, or null for nothing.
    virtual const Mesh* CurrentMesh() = 0;

    // Renderers that are enabled on active objects.
    static const std::vector<Renderer*>& Live();

private:
    template <class T>
    friend class LiveList;
    Ref<Material> m_Material;
    MaterialProperties m_Overrides;
    int m_LiveIndex = -1;
};

}  // namespace Engine
