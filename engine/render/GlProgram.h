#pragma once

#include <string>

#include <epoxy/gl.h>

namespace engine::render {

// A linked shader program, deleted with its owner.
class GlProgram {
public:
    GlProgram() = default;
    // Compiles and links; on failure the program is empty and `why` holds the driver's words.
    GlProgram(const char* vertex_source, const char* fragment_source, std::string& why);
    ~GlProgram();
    GlProgram(GlProgram&& other) noexcept;
    GlProgram& operator=(GlProgram&& other) noexcept;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    bool ok() const { return id_ != 0; }
    // Asks the driver, which is slow: look a uniform up once, after linking, and keep it.
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace engine::render
