#pragma once

namespace Engine::Render::Shaders {

// GLSL 3.30 without the version line, which the program adds. The mesh and text fragment shaders
// take the fog function before their own source.
extern const char* const kFog;
// Put before both mesh shaders, it makes the lit variant.
extern const char* const kLit;
// Put before both mesh shaders, it reads the mesh's uv and vertex colours and the material's texture.
extern const char* const kDetail;

// Meshes, instanced: per-instance model and normal matrices, base colour, emission and smoothness.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
// The sky behind everything: one screen-covering triangle on the far plane, after the opaque meshes.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// World-space text: glyph quads coloured through the atlas's coverage.
extern const char* const kTextVertex;
extern const char* const kTextFragment;
// Screen-space quads in pixels, y down.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace Engine::Render::Shaders
