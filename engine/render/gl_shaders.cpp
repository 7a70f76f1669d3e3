/*
 * Holds the GLSL text for meshes, particles and the overlay, without version lines, which are
 * added when a program is linked. The mesh and particle sources use u_viewProj, u_view and
 * ApplyFog, so they compile only with kFrameBlock in front; the overlay sources stand alone. LIT,
 * ADDITIVE and CLIP select variants. Attribute locations are fixed in the text and must match the
 * vertex layouts set up in C++.
 */
#include "engine/render/gl_shaders.h"

namespace engine::gl_shaders {

// Shared by the 3D shaders: camera, light and fog of the pass.
const char* const kFrameBlock = R"(
layout(std140) uniform Frame {
    mat4 u_viewProj;
    mat4 u_view;
    vec4 u_towardLight;  // xyz: unit vector to the light; w: 1 when there is a light
    vec4 u_light;        // colour x intensity
    vec4 u_ambient;
    vec4 u_fogColor;
    vec4 u_fogParams;    // x: mode (0 none, 1 linear, 2 exp, 3 exp2); y: start; z: end; w: density
};

float FogFactor(float d) {
    int mode = int(u_fogParams.x + 0.5);
    if (mode == 0) return 1.0;
    float f;
    if (mode == 1) {
        f = (u_fogParams.z - d) / max(u_fogParams.z - u_fogParams.y, 1e-5);
    } else if (mode == 2) {
        f = exp(-u_fogParams.w * d);
    } else {
        float x = u_fogParams.w * d;
        f = exp(-x * x);
    }
    return clamp(f, 0.0, 1.0);
}

vec3 ApplyFog(vec3 color, float depth) {
    float f = FogFactor(depth);
#ifdef ADDITIVE
    return color * f;  // added light fades to nothing rather than to the fog colour
#else
    return mix(u_fogColor.rgb, color, f);
#endif
}
)";

// The model matrix arrives as four columns and the normal matrix as three, one set per instance.
// u_texST scales before it offsets: uv 0.5 with scale 2 and offset 0.25 gives 1.25. View space
// looks down negative z, so the negation makes v_depth positive in front of the camera.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 i_model0;
layout(location = 5) in vec4 i_model1;
layout(location = 6) in vec4 i_model2;
layout(location = 7) in vec4 i_model3;
layout(location = 8) in vec3 i_normal0;
layout(location = 9) in vec3 i_normal1;
layout(location = 10) in vec3 i_normal2;
uniform vec4 u_texST;  // xy: scale, zw: offset
out vec3 v_normal;
out vec2 v_uv;
out float v_depth;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    gl_Position = u_viewProj * world;
    v_normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
    v_uv = a_uv * u_texST.xy + u_texST.zw;
    v_depth = -(u_view * world).z;
}
)";

const char* const kMeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in float v_depth;
uniform vec4 u_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * u_color;
#ifdef LIT
    float ndl = max(dot(normalize(v_normal), u_towardLight.xyz), 0.0) * u_towardLight.w;
    c.rgb *= u_ambient.rgb + u_light.rgb * ndl;
#endif
    c.rgb = ApplyFog(c.rgb, v_depth);
    o_color = c;
}
)";

// Positions are already in world space, so there is no model matrix. Location 1 is the uv here,
// not the normal as in the mesh shader.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_texST;
out vec2 v_uv;
out vec4 v_color;
out float v_depth;
void main() {
    vec4 world = vec4(a_position, 1.0);
    gl_Position = u_viewProj * world;
    v_uv = a_uv * u_texST.xy + u_texST.zw;
    v_color = a_color;
    v_depth = -(u_view * world).z;
}
)";

// Texture, material colour and particle colour multiply, alpha included; there is no lighting.
const char* const kParticleFragment = R"(
in vec2 v_uv;
in vec4 v_color;
in float v_depth;
uniform vec4 u_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
    vec4 c = texture(u_texture, v_uv) * u_color * v_color;
    c.rgb = ApplyFog(c.rgb, v_depth);
    o_color = c;
}
)";

// Maps x and y straight to clip space at depth 0. With scale 0.0025 and offset -1, x = 400 lands
// at 0, the middle.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec4 u_toNdc;  // xy: scale, zw: offset
out vec2 v_uv;
out vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_toNdc.xy + u_toNdc.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

// With clip x from 100 to 300 and softness 20, a fragment at x = 110.5 is 10.5 inside, so its
// alpha is scaled by 10.5 / 20 = 0.525. The step picks 1 on an axis whose softness is 0, and the
// smaller of the two axes wins.
const char* const kOverlayFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
#ifdef CLIP
// Target pixels: the clip's corners (x0, y0, x1, y1) and the width of its fading band (0: a hard edge,
// left to the scissor).
uniform vec4 u_clip;
uniform vec2 u_softness;
#endif
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv) * v_color;
#ifdef CLIP
    vec2 inside = min(gl_FragCoord.xy - u_clip.xy, u_clip.zw - gl_FragCoord.xy);
    vec2 fade = mix(vec2(1.0), clamp(inside / max(u_softness, vec2(1e-6)), 0.0, 1.0),
                    step(vec2(1e-6), u_softness));
    o_color.a *= min(fade.x, fade.y);
#endif
}
)";

}  // namespace engine::gl_shaders
