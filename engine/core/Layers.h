#pragma once
#include "engine/core/Math.h"
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// The 32 layers named by the project's physics settings (content/assets/ProjectSettings/Physics.json)
// while a physics world runs, else by the built-in names.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static constexpr LayerMask kAllLayers{0xFFFFFFFFu};
    static constexpr LayerMask kDefaultRaycastLayers{~(1u << kIgnoreRaycast)};

    // -1 for a name no layer carries.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);

    using Names = std::array<std::string, kCount>;
    static const Names& BuiltInNames();
    // The physics world lends its table while it runs; null goes back to the built-in names.
    static void UseNames(const Names* names);
};

}  // namespace Engine
