#pragma once
// GLSL ES 3.00 sources of the renderer's programs.
namespace render::shaders {

// Primitives: per-instance matrix, colour, texture offset and scale, pattern layer, emission.
// Normals come from screen-space derivatives of the world position, which gives the
// flat-shaded facets for free and stays right under any scale. The view is mirrored (the
// engine's +Z forward), hence dFdy x dFdx.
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
uniform mat4 uViewProjection;
out highp vec3 vWorld;
out vec2 vUv;
flat out vec4 vColor;
flat out vec2 vExtra;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vUv = aUv * iTexture.zw + iTexture.xy;
    vColor = iColor;
    vExtra = iExtra.xy;
    gl_Position = uViewProjection * world;
}
)";

inline const char* kLitFragment = R"(#version 300 es
precision highp float;
precision mediump sampler2DArray;
const int kMaxSpots = 4;
in highp vec3 vWorld;
in vec2 vUv;
flat in vec4 vColor;
flat in vec2 vExtra;
uniform sampler2DArray uPatterns;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform int uSpotCount;
uniform vec3 uSpotPosition[kMaxSpots];
uniform vec3 uSpotDirection[kMaxSpots];
uniform vec3 uSpotColor[kMaxSpots];
uniform vec3 uSpotCone[kMaxSpots]; // cos outer, cos inner, range
out vec4 oColor;
void main() {
    vec3 n = normalize(cross(dFdy(vWorld), dFdx(vWorld)));
    vec3 base = vColor.rgb * texture(uPatterns, vec3(vUv, vExtra.x)).rgb;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    light += uSunColor * max(dot(n, -uSunDirection), 0.0);
    for (int i = 0; i < kMaxSpots; ++i) {
        if (i >= uSpotCount) break;
        vec3 toLight = uSpotPosition[i] - vWorld;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float cone = smoothstep(uSpotCone[i].x, uSpotCone[i].y, dot(-l, uSpotDirection[i]));
        float reach = distance / uSpotCone[i].z;
        float falloff = clamp(1.0 - reach * reach, 0.0, 1.0);
        light += uSpotColor[i] * max(dot(n, l), 0.0) * cone * falloff * falloff;
    }
    oColor = vec4(mix(base * light, base, vExtra.y), vColor.a);
}
)";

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
