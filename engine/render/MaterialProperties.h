#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The property names the built-in shaders read.
namespace ShaderProperty {
inline constexpr std::string_view kBaseColor = "_BaseColor";
inline constexpr std::string_view kEmissionColor = "_EmissionColor";
inline constexpr std::string_view kSmoothness = "_Smoothness";
}  // namespace ShaderProperty

struct ColorProperty {
    std::string name;
    Color value;
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("value", value);
    }
    bool operator==(const ColorProperty&) const = default;
};

struct FloatProperty {
    std::string name;
    float value = 0;
    void Reflect(Reflector& r) {
        r.Field("name", name);
        r.Field("value", value);
    }
    bool operator==(const FloatProperty&) const = default;
};

// Named colour and float values, as a material holds them or a renderer overrides them.
struct MaterialProperties {
    std::vector<ColorProperty> colors;
    std::vector<FloatProperty> floats;

    void Reflect(Reflector& r) {
        r.Field("colors", colors);
        r.Field("floats", floats);
    }
    const Color* FindColor(std::string_view name) const;
    const float* FindFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    bool empty() const { return colors.empty() && floats.empty(); }
    void Clear();
    // These values with `overrides` laid over them.
    MaterialProperties Merged(const MaterialProperties& overrides) const;
    bool operator==(const MaterialProperties&) const = default;
};

}  // namespace Engine
