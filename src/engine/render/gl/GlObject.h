#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace pw {

/// Owns one name of the graphics library, and converts to it.
template <auto GENERATE, auto DELETE>
class GlObject {
public:
    GlObject() { GENERATE(1, &m_name); }
    ~GlObject() { DELETE(1, &m_name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Where the shaders' samplers and uniform blocks are bound.
enum TextureUnit : GLint { PICTURE_UNIT, SHADOW_UNIT, SURFACE_UNIT, OVERLAY_UNIT };
enum BlockBinding : GLuint { SCENE_BLOCK, SKIN_BLOCK };

/// Binds the buffer, and gives it new storage that holds these items.
template <class List>
void Upload(GLenum target, GLuint buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(items[0])), items.data(), usage);
}

/// A place in a bound buffer, in the form that the library takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute from the bound array buffer. Integers are read as fractions unless told otherwise.
inline void FeedAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset,
                          GLboolean asFractions = GL_TRUE) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT && asFractions, stride, BufferOffset(offset));
}

inline void SetCapability(GLenum capability, bool isOn) {
    (isOn ? glEnable : glDisable)(capability);
}

inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the bound texture, whose edges then also stop repeating.
inline void SetFilter(GLint whenShrunk) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenShrunk);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace pw
