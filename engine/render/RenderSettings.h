#pragma once
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace Engine {

class Scene;

enum class FogMode { Linear, Exponential, ExponentialSquared };
enum class SkyMode { SolidColor, Gradient };

// Fog fades surfaces into its colour with distance from the camera: linearly between start and end,
// or exponentially by density.
struct FogSettings {
    bool enabled = false;
    FogMode mode = FogMode::Linear;
    Color color{0.75f, 0.82f, 0.9f, 1};
    float start = 20;
    float end = 80;
    float density = 0.02f;
    void Reflect(Reflector& r);
    bool operator==(const FogSettings&) const = default;
};

// Behind everything a camera that clears to the sky shows: one colour, or a gradient from the bottom
// colour at and below the horizon to the top colour straight up, so fog of the bottom colour melts
// into it.
struct SkySettings {
    SkyMode mode = SkyMode::Gradient;
    Color color{0.55f, 0.7f, 0.9f, 1};
    Color topColor{0.3f, 0.5f, 0.85f, 1};
    Color bottomColor{0.85f, 0.9f, 0.95f, 1};
    void Reflect(Reflector& r);
    bool operator==(const SkySettings&) const = default;
};

// A light from behind every lit surface, strongest where it turns away from the camera, so shapes
// read against a ground of their own brightness. Off at strength 0.
struct RimSettings {
    Color color = Color::White();
    float strength = 0;
    float power = 3;
    void Reflect(Reflector& r);
    bool operator==(const RimSettings&) const = default;
};

struct DirectionalLightSettings {
    // Euler degrees; the light shines along the rotated forward axis.
    Vec3 rotation{50, -30, 0};
    Color color = Color::White();
    float intensity = 1;
    void Reflect(Reflector& r);
    Vec3 direction() const { return QuatFromEuler(rotation) * kForward; }
};

// Lighting, fog and sky of one scene; the active scene's record lights every camera.
struct RenderSettings {
    Color ambientColor{0.35f, 0.38f, 0.45f, 1};
    DirectionalLightSettings light;
    FogSettings fog;
    SkySettings sky;
    RimSettings rim;
    void Reflect(Reflector& r);

    static RenderSettings& Of(Scene& scene);
    // The active scene's, or a record of defaults while no scene is active.
    static RenderSettings& Active();
};

}  // namespace Engine

VR_ENUM(Engine::FogMode, VR_ENUM_VALUE(Linear), VR_ENUM_VALUE(Exponential), VR_ENUM_VALUE(ExponentialSquared));
VR_ENUM(Engine::SkyMode, VR_ENUM_VALUE(SolidColor), VR_ENUM_VALUE(Gradient));
