/*
 * Brackets one camera's drawing: the pre-render hook saves the shared fog switch before replacing
 * it, and the post-render hook puts the saved value back.
 */
#include "game/game_flow/NoFogForCamera.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

VR_REGISTER_COMPONENT(NoFogForCamera);

void NoFogForCamera::Reflect(Engine::Reflector& r) { r.Field("AllowFog", AllowFog); }

void NoFogForCamera::OnPreRender(Engine::Camera&) {
    Engine::FogSettings& fog = Engine::RenderSettings::Active().fog;
    FogOn = fog.enabled;
    fog.enabled = AllowFog;
}

void NoFogForCamera::OnPostRender(Engine::Camera&) { Engine::RenderSettings::Active().fog.enabled = FogOn; }
