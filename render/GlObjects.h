/*
 * Wraps OpenGL object names so that each has one owner and is deleted when that owner goes away.
 * The alias picks the delete call at compile time, and the Make functions generate a name and hand
 * it over already owned. Zero stands for empty throughout.
 */
#pragma once
// Move-only owners of OpenGL object names, deleted with the right call.
#include <utility>

#include "render/Gl.h"

namespace render {

// The delete function is part of the type, so a GlBuffer cannot be assigned to a GlTexture, and
// the owner stores nothing but the name.
template <void (*Delete)(GLuint)>
class GlName {
public:
    GlName() = default;
    explicit GlName(GLuint name) : name_(name) {}
    ~GlName() { Reset(); }
    GlName(GlName&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        // Without this check a self-move would delete the name that the object should keep.
        if (this != &other) {
            Reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    // A non-zero name needs its GL context still current here, so owners must be reset or
    // destroyed before the context is.
    void Reset() {
        if (name_) Delete(name_);
        name_ = 0;
    }

private:
    GLuint name_ = 0;
};

namespace detail {
inline void DeleteBuffer(GLuint n) { glDeleteBuffers(1, &n); }
inline void DeleteVertexArray(GLuint n) { glDeleteVertexArrays(1, &n); }
inline void DeleteTexture(GLuint n) { glDeleteTextures(1, &n); }
inline void DeleteFramebuffer(GLuint n) { glDeleteFramebuffers(1, &n); }
inline void DeleteRenderbuffer(GLuint n) { glDeleteRenderbuffers(1, &n); }
inline void DeleteProgram(GLuint n) { glDeleteProgram(n); }
inline void DeleteShader(GLuint n) { glDeleteShader(n); }
} // namespace detail

using GlBuffer = GlName<detail::DeleteBuffer>;
using GlVertexArray = GlName<detail::DeleteVertexArray>;
using GlTexture = GlName<detail::DeleteTexture>;
using GlFramebuffer = GlName<detail::DeleteFramebuffer>;
using GlRenderbuffer = GlName<detail::DeleteRenderbuffer>;
using GlProgram = GlName<detail::DeleteProgram>;
using GlShader = GlName<detail::DeleteShader>;

// One new name from a glGen* call, owned.
template <class Name>
Name MakeName(void (*generate)(GLsizei, GLuint*)) {
    // Stays 0 if the call writes nothing, which makes the result an empty owner.
    GLuint n = 0;
    generate(1, &n);
    return Name(n);
}

inline GlBuffer MakeBuffer() { return MakeName<GlBuffer>(glGenBuffers); }
inline GlVertexArray MakeVertexArray() { return MakeName<GlVertexArray>(glGenVertexArrays); }
inline GlTexture MakeTexture() { return MakeName<GlTexture>(glGenTextures); }
inline GlFramebuffer MakeFramebuffer() { return MakeName<GlFramebuffer>(glGenFramebuffers); }
inline GlRenderbuffer MakeRenderbuffer() { return MakeName<GlRenderbuffer>(glGenRenderbuffers); }

} // namespace render
