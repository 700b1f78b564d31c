#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
#include <string>

namespace render::shaders {

// Primitives: per-instance matrix, colour, texture offset and scale, pattern layer, emission.
// Meshes carry one normal per face, so ambient and sun light are worked out per vertex and
// passed flat: the flat-shaded facets cost the fragment stage nothing. Normals go through
// the cofactor of the model matrix, which stays right under non-uniform scale.
inline const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iTexture;
layout(location = 8) in vec4 iExtra;
layout(location = 9) in vec3 aNormal;
uniform mat4 uViewProjection;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out highp vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vExtra;  // pattern layer, share of spot light that shows (1 - emission)
flat out vec3 vNormal;
flat out vec3 vLight;  // ambient and sun, already mixed with the emission
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 c = cofactor * aNormal * (dot(m[0], cofactor[0]) < 0.0 ? -1.0 : 1.0); // mirrored: turn it back
    // A shape scaled flat (tweens grow things from nothing) still gets a usable normal.
    vec3 n = dot(c, c) > 1e-20 ? normalize(c) : vec3(0.0, 1.0, 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, -uSunDirection), 0.0);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * iTexture.zw + iTexture.xy;
    vColor = iColor;
    vExtra = vec2(iExtra.x, 1.0 - iExtra.y);
    vNormal = n;
    vLight = mix(light, vec3(1.0), iExtra.y);
    gl_Position = uViewProjection * world;
}
)";

// Compiled in variants: with PATTERNS for patterned surfaces and with SPOT_LIGHTS set to the
// number of spot lights of the frame. A software renderer pays for a texture fetch or a
// light loop on every pixel even where they change nothing, so each frame gets only what it
// uses, and the light loop has a fixed length the compiler can unroll.
inline const char* kLitFragmentBody = R"(
precision highp float;
precision mediump sampler2DArray;
flat in vec4 vColor;
flat in vec2 vExtra;
flat in vec3 vLight;
#ifdef PATTERNS
in vec2 vUv;
uniform sampler2DArray uPatterns;
#endif
#if SPOT_LIGHTS > 0
in highp vec3 vWorld;
flat in vec3 vNormal;
uniform vec3 uSpotPosition[SPOT_LIGHTS];
uniform vec3 uSpotDirection[SPOT_LIGHTS];
uniform vec3 uSpotColor[SPOT_LIGHTS];
uniform vec3 uSpotCone[SPOT_LIGHTS]; // cos outer, cos inner, range
#endif
out vec4 oColor;
void main() {
    vec3 base = vColor.rgb;
#ifdef PATTERNS
    base *= texture(uPatterns, vec3(vUv, vExtra.x)).rgb;
#endif
    vec3 light = vLight;
#if SPOT_LIGHTS > 0
    for (int i = 0; i < SPOT_LIGHTS; ++i) {
        vec3 toLight = uSpotPosition[i] - vWorld;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float cone = smoothstep(uSpotCone[i].x, uSpotCone[i].y, dot(-l, uSpotDirection[i]));
        float reach = distance / uSpotCone[i].z;
        float falloff = clamp(1.0 - reach * reach, 0.0, 1.0);
        light += uSpotColor[i] * max(dot(vNormal, l), 0.0) * cone * falloff * falloff * vExtra.y;
    }
#endif
    oColor = vec4(base * light, vColor.a);
}
)";

inline std::string LitFragmentSource(bool patterns, int spotLights) {
    return std::string("#version 300 es\n") + (patterns ? "#define PATTERNS 1\n" : "") + "#define SPOT_LIGHTS " +
           std::to_string(spotLights) + "\n" + kLitFragmentBody;
}

// Flat sprites: the same instances on the plane mesh, unlit, alpha from the sprite image.
inline const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 8) in vec4 iExtra;
uniform mat4 uViewProjection;
out vec2 vUv;
flat out vec4 vColor;
flat out float vLayer;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vUv = aUv;
    vColor = iColor;
    vLayer = iExtra.x;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

inline const char* kSpriteFragment = R"(#version 300 es
precision mediump float;
precision mediump sampler2DArray;
in vec2 vUv;
flat in vec4 vColor;
flat in float vLayer;
uniform sampler2DArray uSprites;
out vec4 oColor;
void main() {
    float alpha = texture(uSprites, vec3(vUv, vLayer)).a * vColor.a;
    if (alpha < 0.004) discard;
    oColor = vec4(vColor.rgb, alpha);
}
)";

// World text: glyph quads built on the CPU, coverage from the font atlas.
inline const char* kTextVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline const char* kTextFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
out vec4 oColor;
void main() {
    float alpha = texture(uFont, vUv).r * vColor.a;
    if (alpha < 0.004) discard;
    oColor = vec4(vColor.rgb, alpha);
}
)";

} // namespace render::shaders
