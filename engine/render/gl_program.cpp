/*
 * Builds a GLSL program from a vertex and a fragment source that share one header, then records
 * where its uniforms live. LinkProgram compiles both stages, links them, looks up the locations
 * and fixes the bindings that draws need not repeat. All of it needs a current GL context.
 */
#include "engine/render/gl_program.h"

#include "engine/core/log.h"
#include "engine/render/gl_shaders.h"

namespace engine {
namespace {

// Returns 0 on failure, with the driver's message in log, cut to fit the buffer; on success log is
// left untouched.
GLuint Compile(GLenum type, const std::string& source, std::string& log) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetShaderInfoLog(shader, sizeof(buffer) - 1, nullptr, buffer);
        log = buffer;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool LinkProgram(GlProgram& program, const char* vertex, const char* fragment, const std::string& defines,
                 bool frameBlock, const char* label) {
    std::string header = "#version 330 core\n" + defines + (frameBlock ? gl_shaders::kFrameBlock : "");
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + vertex, log);
    // Skipped when the vertex stage failed, so log still holds that first message.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, header + fragment, log) : 0;
    if (!vs || !fs) {
        Log::Error(std::string("GL shader ") + label + " does not compile: " + log);
        if (vs) glDeleteShader(vs);
        return false;
    }
    program.id = glCreateProgram();
    glAttachShader(program.id, vs);
    glAttachShader(program.id, fs);
    glLinkProgram(program.id);
    // An attached shader is only marked here; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buffer[2048] = {};
        glGetProgramInfoLog(program.id, sizeof(buffer) - 1, nullptr, buffer);
        Log::Error(std::string("GL shader ") + label + " does not link: " + buffer);
        return false;
    }
    // A uniform the linked program does not use gives -1, which glUniform calls ignore, so one
    // struct fits every variant.
    program.color = glGetUniformLocation(program.id, "u_color");
    program.texST = glGetUniformLocation(program.id, "u_texST");
    program.texture = glGetUniformLocation(program.id, "u_texture");
    program.toNdc = glGetUniformLocation(program.id, "u_toNdc");
    program.clip = glGetUniformLocation(program.id, "u_clip");
    program.softness = glGetUniformLocation(program.id, "u_softness");
    if (frameBlock) {
        GLuint block = glGetUniformBlockIndex(program.id, "Frame");
        if (block != GL_INVALID_INDEX) glUniformBlockBinding(program.id, block, 0);
    }
    // glUniform1i writes to the program in use, so this comes first. The sampler keeps unit 0 from
    // then on, and the program is still in use on return.
    glUseProgram(program.id);
    if (program.texture >= 0) glUniform1i(program.texture, 0);
    return true;
}

void FloatAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // The pointer argument carries a byte offset into the buffer bound to GL_ARRAY_BUFFER; the
    // bound vertex array records both.
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace engine
