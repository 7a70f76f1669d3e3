#pragma once
// A linked built-in shader and the places of its uniforms. Internal to the GL back-end.
#include <epoxy/gl.h>

#include <string>

namespace engine {

struct GlProgram {
    GLuint id = 0;
    GLint color = -1;
    GLint texST = -1;
    GLint texture = -1;
    GLint toNdc = -1;
    GLint clip = -1;
    GLint softness = -1;
};

// Compiles "#version 330 core", then `defines`, then (when asked) the Frame block, before each source.
// False, with the compiler's words logged, when it fails.
bool LinkProgram(GlProgram& program, const char* vertex, const char* fragment, const std::string& defines,
                 bool frameBlock, const char* label);

// A float vertex attribute read from the bound buffer.
void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset);

}  // namespace engine
