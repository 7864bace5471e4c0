#pragma once
// The game's shaders: lit surfaces, 3D text and the interface. Colours are premultiplied by
// alpha from the textures on, so blending is ONE, ONE_MINUS_SRC_ALPHA everywhere.

namespace fl::shaders {

// Surfaces are drawn instanced: every object's pose and material colours come with its instance,
// so equal meshes draw together in one call. Light is worked out per vertex: half-Lambert,
// squared (soft light that still wraps around the unlit side), plus an ambient that is a touch
// brighter from above. The flat's surfaces are large and smooth, so this looks the same as per
// pixel and costs a software renderer a fraction.
inline constexpr const char* kSurfaceVertex = R"(#version 300 es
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
layout(location = 12) in vec2 iUvScale;
uniform mat4 uViewProjection;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec3 vLight;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  float wrap = dot(n, uToLight) * 0.5 + 0.5;
  vec3 light = uAmbient * (0.85 + 0.15 * n.y) + uLightColor * wrap * wrap;
  vLight = mix(light, vec3(1.0), iEmissionUnlit.a);
  vUv = aUv * iUvScale;
  vColor = vec4(iColor.rgb * iColor.a, iColor.a);
  vEmission = iEmissionUnlit.rgb;
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

// Built twice: with TEXTURED defined and without (a texture fetch per pixel costs a software
// renderer dearly).
inline constexpr const char* kSurfaceFragmentBody = R"(
precision mediump float;
in vec3 vLight;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
  fragColor = vec4(albedo.rgb * vLight + vEmission * albedo.a, albedo.a);
}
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
