#pragma once
// GLSL 3.30 sources of the built-in shaders. Variants are chosen with #defines put after the version line.
namespace engine::gl_shaders {

extern const char* const kFrameBlock;
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace engine::gl_shaders
