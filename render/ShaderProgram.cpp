/*
 * Compiles two shader stages, links them into a program and throws with GL's own log at the first
 * step that fails. Uniform locations are then looked up by name on first use and remembered. A
 * current GL context is needed throughout.
 */
#include "render/ShaderProgram.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace render {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length includes the closing zero and is 0 when there is no log. At least one zeroed
    // char is kept, so the string built from it still ends.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GlShader Compile(std::string_view name, GLenum stage, const char* source) {
    GlShader shader(glCreateShader(stage));
    glShaderSource(shader.Get(), 1, &source, nullptr);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (!ok)
        throw std::runtime_error(std::string(name) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + InfoLog(shader.Get(), false));
    return shader;
}

} // namespace

ShaderProgram::ShaderProgram(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GlShader vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GlShader fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    program_ = GlProgram(glCreateProgram());
    glAttachShader(program_.Get(), vs.Get());
    glAttachShader(program_.Get(), fs.Get());
    glLinkProgram(program_.Get());
    GLint ok = GL_FALSE;
    glGetProgramiv(program_.Get(), GL_LINK_STATUS, &ok);
    if (!ok) throw std::runtime_error(std::string(name) + " program: " + InfoLog(program_.Get(), true));
    // GL keeps a deleted shader alive while it is attached to a program. Once linked, the program
    // no longer needs them.
    glDetachShader(program_.Get(), vs.Get());
    glDetachShader(program_.Get(), fs.Get());
}

GLint ShaderProgram::Uniform(const char* name) const {
    auto it = uniforms_.find(name);
    // A missing name is cached as -1 too, so GL is asked once per name. Locations stay valid
    // because the program is linked only in the constructor.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_.Get(), name)).first;
    return it->second;
}

} // namespace render
