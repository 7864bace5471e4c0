#pragma once
// The game's shaders: lit surfaces, 3D text and the interface. Colours are premultiplied by
// alpha from the textures on, so blending is ONE, ONE_MINUS_SRC_ALPHA everywhere.

namespace fl::shaders {

inline constexpr const char* kSurfaceVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
uniform vec2 uUvScale;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv * uUvScale;
  gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// Half-Lambert, squared: soft light that still wraps around the unlit side, plus an ambient that
// is a touch brighter from above. Built twice: with TEXTURED defined and without (a texture
// fetch per pixel costs a software renderer dearly).
inline constexpr const char* kSurfaceFragmentBody = R"(
precision mediump float;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 texel = texture(uTexture, vUv);
  vec4 albedo = vec4(texel.rgb * uColor.rgb * uColor.a, texel.a * uColor.a);
#else
  vec4 albedo = vec4(uColor.rgb * uColor.a, uColor.a);
#endif
  vec3 n = normalize(vNormal);
  float wrap = dot(n, uToLight) * 0.5 + 0.5;
  vec3 light = uAmbient * (0.85 + 0.15 * n.y) + uLightColor * wrap * wrap;
  vec3 shaded = mix(albedo.rgb * light, albedo.rgb, uUnlit);
  fragColor = vec4(shaded + uEmission * albedo.a, albedo.a);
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

}  // namespace fl::shaders
