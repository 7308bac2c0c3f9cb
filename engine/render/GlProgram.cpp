/*
 * Turns a vertex and a fragment source into one linked OpenGL program owned by an object. Both
 * sources are adapted to the platform's shading language, then compiled and checked before linking
 * is tried; the first step that fails writes its log to `why` and leaves the id at 0. Building a
 * program and deleting a live one both call OpenGL, so the context must be current each time.
 */
#include "engine/render/GlProgram.h"

#include <string_view>
#include <utility>
#include <vector>

namespace engine::render {

namespace {

std::string info_log(GLuint object, bool is_program) {
    GLint length = 0;
    if (is_program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the closing zero. With no log it is 0, and one zero byte is still
    // kept so that the return reads an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (is_program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// The shaders are written once, for OpenGL 3.3 core. WebGL 2 takes the same language as
// GLSL ES 3.00, which names its version so and wants its precision said.
std::string for_this_gl(const char* source) {
    std::string text = source;
#ifdef __EMSCRIPTEN__
    constexpr std::string_view desktop_version = "#version 330 core";
    // The match is at position 0, so a source that opens with a blank line or a comment passes
    // through unchanged.
    if (text.starts_with(desktop_version)) {
        text.replace(0, desktop_version.size(),
                     "#version 300 es\nprecision highp float;\nprecision highp sampler2D;");
    }
#endif
    return text;
}

GLuint compile(GLenum kind, const char* source, std::string& why) {
    const GLuint shader = glCreateShader(kind);
    const std::string text = for_this_gl(source);
    const char* adapted = text.c_str();
    glShaderSource(shader, 1, &adapted, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    why = info_log(shader, false);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_source, const char* fragment_source, std::string& why) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, why);
    // Skipped when the vertex shader failed, so `why` keeps that first message.
    const GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, fragment_source, why) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        return;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vertex);
    glAttachShader(id_, fragment);
    glLinkProgram(id_);
    // An attached shader is merely flagged here; OpenGL frees it once the program holding it is
    // deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        why = info_log(id_, true);
        glDeleteProgram(id_);
        id_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (id_) glDeleteProgram(id_);
}

GlProgram::GlProgram(GlProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GlProgram& GlProgram::operator=(GlProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        // Leaving 0 in `other` makes its destructor delete nothing, so the program keeps a single
        // owner.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

}  // namespace engine::render
