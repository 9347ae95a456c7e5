/*
 * Names the fields of the scene's render settings for reflection and finds the record to use.
 * RenderSettings hands its light, fog, sky and rim on as nested records. The names are also the
 * keys under a scene file's "renderSettings", so renaming one stops existing files from setting
 * it.
 */
#include "engine/render/RenderSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace Engine {

void FogSettings::Reflect(Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("mode", mode);
    r.Field("color", color);
    r.Field("start", start);
    r.Field("end", end);
    r.Field("density", density);
}

void SkySettings::Reflect(Reflector& r) {
    r.Field("mode", mode);
    r.Field("color", color);
    r.Field("topColor", topColor);
    r.Field("bottomColor", bottomColor);
}

void RimSettings::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("strength", strength);
    r.Field("power", power);
}

void DirectionalLightSettings::Reflect(Reflector& r) {
    r.Field("rotation", rotation);
    r.Field("color", color);
    r.Field("intensity", intensity);
}

void RenderSettings::Reflect(Reflector& r) {
    r.Field("ambientColor", ambientColor);
    r.Field("light", light);
    r.Field("fog", fog);
    r.Field("sky", sky);
    r.Field("rim", rim);
}

RenderSettings& RenderSettings::Of(Scene& scene) { return scene.Extension<RenderSettings>(); }

RenderSettings& RenderSettings::Active() {
    if (Scene* scene = SceneManager::GetActiveScene()) return Of(*scene);
    static RenderSettings defaults;
    // Reset on every call without an active scene, so changes made through an earlier reference do
    // not last. All such callers share this one record.
    defaults = RenderSettings{};
    return defaults;
}

}  // namespace Engine
