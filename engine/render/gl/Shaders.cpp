/*
 * GLSL sources for instanced meshes, the sky, world-space text and the screen overlay. The pieces
 * are meant to be joined in order: defines first, then for mesh and text fragments the fog
 * function, then the shader body that calls it. Attribute locations are fixed in the sources, so
 * vertex array setup has to use the same numbers.
 */
#include "engine/render/gl/Shaders.h"

namespace Engine::Render::Shaders {

// The defines change which varyings are declared, so both stages of one program need the same set.
// The newline ends the directive before the next piece begins.
const char* const kLit = "#define LIT\n";
const char* const kDetail = "#define DETAIL\n";

// uFogTerms as FogTerms makes them.
const char* const kFog = R"(
uniform vec3 uFogColor;
uniform vec4 uFogTerms;
vec3 ApplyFog(vec3 color, float distance) {
    float linear = clamp(uFogTerms.x * distance + uFogTerms.y, 0.0, 1.0);
    float e = uFogTerms.z * distance, f = uFogTerms.w * distance;
    return mix(uFogColor, color, linear * exp2(-e - f * f));
}
)";

// Per-instance values reach the fragments flat: software rasterisers then set up only the varyings
// that change across a triangle.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
flat out vec4 vColor;
#ifdef DETAIL
layout(location = 2) in vec2 aUV;
layout(location = 12) in vec4 aColor;
out vec2 vUV;
out vec4 vVertexColor;
#endif
#ifdef LIT
out vec3 vNormal;
out vec3 vToEye;
flat out vec4 vEmission;
#else
out float vDistance;
#endif
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vColor = iColor;
#ifdef DETAIL
    vUV = aUV;
    vVertexColor = aColor;
#endif
#ifdef LIT
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vToEye = uCameraPosition - world.xyz;
    vEmission = iEmission;
#else
    vDistance = length(uCameraPosition - world.xyz);
#endif
    gl_Position = uViewProjection * world;
}
)";

// Smoothness arrives in the emission's alpha and drives both the highlight's exponent and its
// strength: 0 gives exponent 4 with no highlight, 0.5 gives 66 at strength 0.25, and 1 gives 128
// at 0.5. Surfaces facing away from the light get no highlight. The 1e-4 floor avoids dividing by
// zero when the eye lies on the surface. Fog is applied last and leaves alpha alone.
const char* const kMeshFragment = R"(
flat in vec4 vColor;
#ifdef DETAIL
in vec2 vUV;
in vec4 vVertexColor;
uniform sampler2D uAlbedo;
#endif
#ifdef LIT
in vec3 vNormal;
in vec3 vToEye;
flat in vec4 vEmission;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec4 uRim;
#else
in float vDistance;
#endif
out vec4 fragColor;
void main() {
    vec4 base = vColor;
#ifdef DETAIL
    base *= vVertexColor * texture(uAlbedo, vUV);
#endif
#ifdef LIT
    float distance = length(vToEye);
    vec3 n = normalize(vNormal);
    vec3 toLight = -uLightDirection;
    float diffuse = max(dot(n, toLight), 0.0);
    vec3 halfway = normalize(toLight + vToEye / max(distance, 1e-4));
    float gloss = clamp(vEmission.a, 0.0, 1.0);
    float specular = diffuse > 0.0 ? pow(max(dot(n, halfway), 0.0), mix(4.0, 128.0, gloss)) * gloss * 0.5 : 0.0;
    float rim = pow(1.0 - clamp(dot(n, vToEye / max(distance, 1e-4)), 0.0, 1.0), uRim.a);
    vec3 color = base.rgb * (uAmbient + uLightColor * diffuse) + uLightColor * specular + vEmission.rgb + uRim.rgb * rim;
#else
    float distance = vDistance;
    vec3 color = base.rgb;
#endif
    fragColor = vec4(ApplyFog(color, distance), base.a);
}
)";

// Needs a draw of three vertices and no attributes. The corners reach out to 3, so the triangle's
// long edge passes through (1, 1) and the whole screen is covered. Depth comes out as 1.0, so
// against a buffer cleared to 1 the depth test has to accept equal values.
const char* const kSkyVertex = R"(
uniform mat3 uRayBasis;
out vec3 vRay;
void main() {
    vec2 corners[3] = vec2[](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));
    vec2 ndc = corners[gl_VertexID];
    vRay = uRayBasis * vec3(ndc, 1.0);
    // On the far plane, so only what nothing else covered shows the sky.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

// The interpolated ray is not of unit length, so it is normalised for each fragment. Its height
// picks the colour: 0.5 mixes both evenly, and rays below the horizon clamp to uBottom.
const char* const kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uBottom, uTop, clamp(normalize(vRay).y, 0.0, 1.0)), 1.0);
}
)";

// Position and uv use locations 0 and 2, as in the mesh shader. The distance to the camera is
// passed on for the fog.
const char* const kTextVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUV;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
out vec2 vUV;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vDistance = length(uCameraPosition - world.xyz);
    vUV = aUV;
    gl_Position = uViewProjection * world;
}
)";

// Texels with almost no coverage are discarded, so they write neither colour nor depth. The rest
// carry coverage in alpha, which needs blending to give soft edges.
const char* const kTextFragment = R"(
in vec2 vUV;
in float vDistance;
uniform sampler2D uAtlas;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    float coverage = texture(uAtlas, vUV).r;
    if (coverage < 0.01) discard;
    fragColor = vec4(ApplyFog(uColor.rgb, vDistance), uColor.a * coverage);
}
)";

// Maps pixels to clip space and flips y. On an 800 by 600 screen (0, 0) becomes (-1, 1), (400,
// 300) becomes (0, 0) and (800, 600) becomes (1, -1).
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// With uAlphaOnly at 1 the red channel serves as the alpha of a white texel, so the vertex colour
// alone tints it. Otherwise the texture's own colour is multiplied in.
const char* const kOverlayFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUV);
    if (uAlphaOnly == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * vColor;
}
)";

}  // namespace Engine::Render::Shaders
