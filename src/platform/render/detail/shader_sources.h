#pragma once
// The game's shaders: lit surfaces, 3D text and the interface. Colours are premultiplied by
// alpha from the textures on, so blending is ONE, ONE_MINUS_SRC_ALPHA everywhere.

namespace fl::shaders {

// Surfaces are drawn instanced: every object's pose and material colours come with its instance,
// so equal meshes draw together in one call. Built in variants by the code that puts defines in
// front: TEXTURED, LAMPS (0 to 2: the lamps that reach this draw), SUN_SHADOW and LAMP_SHADOW.
//
// Light is added up in linear terms: a colour is taken as the square of what it says (close to
// sRGB), so the lit colour sqrt(albedo^2 * light) is albedo * sqrt(light), and the sRGB encode is
// one square root per channel of the light. Before it meets the surface the light goes through a
// soft knee, 1.5 L / (L + 0.5): dim light is lifted so a night room stays readable, bright light
// levels off below 1.5 so a lamp by day does not wash the room out.
//
// Light is worked out per vertex: the flat's walls, floors and ceilings are grids of half-metre
// cells, fine enough for a lamp's pool of light. Only shadows are looked up per pixel, and only
// by the draws that can be in them (those in the sun through a window, those a shadowing lamp
// lights); every other pixel does one multiply.
inline constexpr const char* kSurfaceVertexBody = R"(
#if defined(SUN_SHADOW) || defined(LAMP_SHADOW)
#define PER_PIXEL 1
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmissionUnlit;
layout(location = 12) in vec4 iUvScaleSun;  // texture scale, and 1 where the sun can reach
layout(location = 13) in float aShade;  // less of the room's light where things meet
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
#ifdef PER_PIXEL
out vec3 vBase;
#else
out vec3 vLight;
#endif
#ifdef SUN_SHADOW
uniform mat4 uSunShadowMatrix;
out vec3 vSun;
out vec3 vSunShadow;
#endif
#if LAMPS > 0
uniform vec3 uLampPosition[LAMPS];
uniform vec3 uLampDirection[LAMPS];
uniform vec3 uLampColor[LAMPS];
uniform vec4 uLampShape[LAMPS];  // cone scale and offset, the spill, 1 / range squared
// A lamp's light here: its cone (with the spill outside it), the surface's turn towards it, and
// a fall with distance that reaches nothing at its range.
vec3 Lamp(int i, vec3 world, vec3 n) {
  vec3 toLamp = uLampPosition[i] - world;
  float d2 = dot(toLamp, toLamp);
  vec3 l = toLamp * inversesqrt(d2);
  vec4 shape = uLampShape[i];
  float cone = clamp(dot(l, uLampDirection[i]) * shape.x + shape.y, shape.z, 1.0);
  float fade = clamp(1.0 - d2 * shape.w, 0.0, 1.0);
  return uLampColor[i] * (max(dot(n, l), 0.0) * cone * fade * fade / (1.0 + d2));
}
#endif
#ifdef LAMP_SHADOW
uniform mat4 uLampShadowMatrix[LAMPS];
out vec3 vLamp[LAMPS];
out vec4 vLampShadow[LAMPS];
#endif
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  // Where a side meets the floor less of the room's light gets in: the foot of every wall and
  // piece of furniture is a little darker than its top.
  float contact = n.y > 0.7 ? 1.0 : mix(0.62, 1.0, clamp(world.y * 2.2, 0.0, 1.0));
  contact *= aShade;
  vec3 light = uAmbient * (0.8 + 0.2 * n.y) * contact;
  vec3 sun = uLightColor * (max(dot(n, uToLight), 0.0) * iUvScaleSun.z);
  // Shadows are pushed out along the normal: a lit surface never shadows itself.
  vec4 lifted = vec4(world.xyz + n * 0.03, 1.0);
#ifdef SUN_SHADOW
  vSun = sun;
  vSunShadow = (uSunShadowMatrix * lifted).xyz;
#else
  light += sun;
#endif
#if LAMPS > 0
  for (int i = 0; i < LAMPS; ++i) {
#ifdef LAMP_SHADOW
    vLamp[i] = Lamp(i, world.xyz, n) * aShade;
    vLampShadow[i] = uLampShadowMatrix[i] * lifted;
#else
    light += Lamp(i, world.xyz, n) * aShade;
#endif
  }
#endif
#ifdef PER_PIXEL
  vBase = light;
#else
  vLight = mix(sqrt(light * 1.5 / (light + 0.5)), vec3(1.0), iEmissionUnlit.a);
#endif
  vUv = aUv * iUvScaleSun.xy;
  vColor = vec4(iColor.rgb * iColor.a, iColor.a);
  vEmission = iEmissionUnlit.rgb;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kSurfaceFragmentBody = R"(
#if defined(SUN_SHADOW) || defined(LAMP_SHADOW)
#define PER_PIXEL 1
#endif
precision highp float;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
out vec4 fragColor;
#ifdef PER_PIXEL
in vec3 vBase;
#else
in vec3 vLight;
#endif
#ifdef SUN_SHADOW
uniform highp sampler2DShadow uSunShadow;
in vec3 vSun;
in vec3 vSunShadow;
#endif
#ifdef LAMP_SHADOW
uniform highp sampler2DShadow uLampShadow[LAMPS];
in vec3 vLamp[LAMPS];
in vec4 vLampShadow[LAMPS];
#endif
void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
#ifdef PER_PIXEL
  vec3 light = vBase;
#ifdef SUN_SHADOW
  light += vSun * texture(uSunShadow, vSunShadow);
#endif
#ifdef LAMP_SHADOW
  // Written out per lamp: an array of shadow maps takes only constant indices. Above a lamp (w
  // below 0) its map says nothing; its light there is the shade's spill.
  light += vLamp[0] * (vLampShadow[0].w > 0.0 ? textureProj(uLampShadow[0], vLampShadow[0]) : 1.0);
#if LAMPS > 1
  light += vLamp[1] * (vLampShadow[1].w > 0.0 ? textureProj(uLampShadow[1], vLampShadow[1]) : 1.0);
#endif
#endif
  light = sqrt(light * 1.5 / (light + 0.5));
#else
  vec3 light = vLight;
#endif
  fragColor = vec4(albedo.rgb * light + vEmission * albedo.a, albedo.a);
}
)";

// Shadow maps: only depth is written.
inline constexpr const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
  gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

inline constexpr const char* kTextVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aTexel;
uniform mat4 uMvp;
uniform vec2 uAtlasScale;
out vec2 vUv;
void main() {
  vUv = aTexel * uAtlasScale;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kTextFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float coverage = texture(uAtlas, vUv).a * uColor.a;
  fragColor = vec4(uColor.rgb * coverage, coverage);
}
)";

inline constexpr const char* kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// One fetch from the atlas (or a large sprite's texture), premultiplied.
inline constexpr const char* kUiFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// The low-quality scene, drawn scaled up over the whole frame by one triangle.
inline constexpr const char* kCopyVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCopyFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = texture(uScene, vUv);
}
)";

}  // namespace fl::shaders
