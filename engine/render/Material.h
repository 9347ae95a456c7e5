#pragma once
#include "engine/core/Asset.h"
#include "engine/core/Reflect.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Texture.h"
#include <memory>

namespace Engine {

// Lit: diffuse and specular from the directional light plus ambient. Unlit: the base colour as it is.
// Transparent: lit, blended by the base colour's alpha, drawn after the opaque ones, far to near.
// UnlitTransparent: the same blend without light (particles, trails). Additive: unlit, added onto
// what lies behind (glows, sparks), also far to near after the opaque ones.
enum class ShaderKind { Lit, Unlit, Transparent, UnlitTransparent, Additive };

// Drawn after the opaque ones, far to near, without writing depth.
inline bool IsBlended(ShaderKind s) { return s >= ShaderKind::Transparent; }
inline bool IsLit(ShaderKind s) { return s == ShaderKind::Lit || s == ShaderKind::Transparent; }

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

    // The albedo, multiplied into the base colour through the mesh's uv; null draws the colour alone.
    const Texture* texture() const { return m_Texture.get(); }
    void SetTexture(std::shared_ptr<const Texture> texture) { m_Texture = std::move(texture); }

    // White and lit, for renderers without a material.
    static const Material& Default();

private:
    void PutBaseColorFirst();

    ShaderKind m_Shader = ShaderKind::Lit;
    MaterialProperties m_Properties;
    std::string m_TextureFile;  // under content/sprites/
    std::shared_ptr<const Texture> m_Texture;
};

// What the built-in shaders use when neither the renderer nor the material has the property.
Color DefaultShaderColor(std::string_view name);
float DefaultShaderFloat(std::string_view name);

}  // namespace Engine

VR_ENUM(Engine::ShaderKind, VR_ENUM_VALUE(Lit), VR_ENUM_VALUE(Unlit), VR_ENUM_VALUE(Transparent),
        VR_ENUM_VALUE(UnlitTransparent), VR_ENUM_VALUE(Additive));
