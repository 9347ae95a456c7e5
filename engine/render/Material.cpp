/*
 * Holds a shader kind, named properties and an optional texture, and answers lookups with the
 * material's own value or else the shader's default. The constructors set the base colour before
 * anything else, which puts it first in the colour list. Loaded data may order the list
 * differently or leave that colour out, so OnLoaded restores its place before it reads the
 * texture.
 */
#include "engine/render/Material.h"
#include "engine/core/ContentError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextureFile.h"
#include <algorithm>

namespace Engine {

VR_REGISTER_ASSET(Material);

Color DefaultShaderColor(std::string_view name) {
    if (name == ShaderProperty::kBaseColor) return Color::White();
    return Color::Black();
}

float DefaultShaderFloat(std::string_view name) { return name == ShaderProperty::kSmoothness ? 0.5f : 0.0f; }

Material::Material() : Material(ShaderKind::Lit) {}

Material::Material(ShaderKind shader, Color baseColor) : m_Shader(shader) { SetColor(baseColor); }

void Material::Reflect(Reflector& r) {
    r.Field("shader", m_Shader);
    r.Field("texture", m_TextureFile);
    m_Properties.Reflect(r);
}

void Material::OnLoaded() {
    PutBaseColorFirst();
    if (m_TextureFile.empty()) return;
    try {
        m_Texture = Render::ReadSpriteFile(m_TextureFile);
    } catch (const std::runtime_error& e) {
        // Rethrown as a content error, so the message names this asset's file and the texture
        // field.
        throw ContentError("assets/" + path() + ".json", "", "texture", e.what());
    }
}

void Material::PutBaseColorFirst() {
    auto& colors = m_Properties.colors;
    auto it = std::find_if(colors.begin(), colors.end(),
                           [](const ColorProperty& p) { return p.name == ShaderProperty::kBaseColor; });
    if (it == colors.end()) {
        colors.insert(colors.begin(), {std::string(ShaderProperty::kBaseColor), Color::White()});
        return;
    }
    // Brings the base colour to the front and keeps the others in order: A, B, base becomes base,
    // A, B.
    std::rotate(colors.begin(), it, it + 1);
}

Color Material::GetColor(std::string_view name) const {
    const Color* c = m_Properties.FindColor(name);
    return c ? *c : DefaultShaderColor(name);
}

float Material::GetFloat(std::string_view name) const {
    const float* f = m_Properties.FindFloat(name);
    return f ? *f : DefaultShaderFloat(name);
}

// Looks at stored values alone, so a property that reads as its default can still be absent here.
bool Material::HasProperty(std::string_view name) const {
    return m_Properties.FindColor(name) || m_Properties.FindFloat(name);
}

const Material& Material::Default() {
    static const Material material;
    return material;
}

}  // namespace Engine
