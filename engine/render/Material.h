#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/render/MaterialProperties.h"

namespace Engine {

// Lit: diffuse and specular from the directional light plus ambient. Unlit: the base colour as it is.
// Transparent: lit, blended by the base colour's alpha, drawn after the opaque ones, far to near.
enum class ShaderKind { Lit, Unlit, Transparent };

// A material asset: a shader and its named properties, `_BaseColor` always first. Every renderer
// that uses the material sees its changes; renderers override values for themselves alone.
class Material final : public Asset {
    VR_ASSET(Material)
public:
    Material();
    explicit Material(ShaderKind shader, Color baseColor = Color::White());
    void Reflect(Reflector& r) override;
    void OnLoaded() override;

    ShaderKind shader() const { return m_Shader; }
    void SetShader(ShaderKind shader) { m_Shader = shader; }
    Color color() const { return GetColor(ShaderProperty::kBaseColor); }
    void SetColor(Color value) { SetColor(ShaderProperty::kBaseColor, value); }

    // A property this material lacks reads as the shader's default.
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    void SetColor(std::string_view name, Color value) { m_Properties.SetColor(name, value); }
    void SetFloat(std::string_view name, float value) { m_Properties.SetFloat(name, value); }
    const MaterialProperties& properties() const { return m_Properties; }

    // White and lit, for renderers without a material.
    static const Material& Default();

private:
    void PutBaseColorFirst();

    ShaderKind m_Shader = ShaderKind::Lit;
    MaterialProperties m_Properties;
};

// What the built-in shaders use when neither the renderer nor the material has the property.
Color DefaultShaderColor(std::string_view name);
float DefaultShaderFloat(std::string_view name);

}  // namespace Engine

VR_ENUM(Engine::ShaderKind, VR_ENUM_VALUE(Lit), VR_ENUM_VALUE(Unlit), VR_ENUM_VALUE(Transparent));
