#pragma once
// A linked GLSL ES 3.00 program with cached uniform locations.
#include <string>
#include <string_view>
#include <unordered_map>

#include "render/GlObjects.h"

namespace render {

class ShaderProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not compile or link.
    ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource);

    void Use() const { glUseProgram(program_.Get()); }
    GLint Uniform(const char* name) const; // -1 when the program has no such uniform
    GLuint Get() const { return program_.Get(); }

private:
    GlProgram program_;
    mutable std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace render
