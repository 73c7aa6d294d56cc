// Owners of OpenGL objects.
#pragma once

#include "Engine/Math/Math.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>

namespace Quorvane::Gl {

template <auto Generate, auto Delete>
class Name {
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using BufferName = Name<glGenBuffers, glDeleteBuffers>;
using FramebufferName = Name<glGenFramebuffers, glDeleteFramebuffers>;
using RenderbufferName = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using SamplerName = Name<glGenSamplers, glDeleteSamplers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArrayName = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces a buffer's content and leaves it bound.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Points an attribute into the bound buffer. Bytes read as 0 to 1.
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset);
void SetEnabled(GLenum capability, bool enabled);

/// Something to draw colours into.
class Target {
public:
    struct Format {
        Vector2Int size{1};
        int samples = 0;
        bool depthAndStencil = false;

        bool operator==(const Format&) const = default;
    };

    /// Throws Error when the device cannot provide it.
    explicit Target(const Format& format);

    bool Has(const Format& format) const { return format == _format; }
    GLuint Framebuffer() const { return _framebuffer; }

private:
    Format _format;
    RenderbufferName _color;
    RenderbufferName _depth;
    FramebufferName _framebuffer;
};

/// Depths as the light sees them, sampled by comparison.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    bool Has(int size) const { return size == _size; }
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint Texture() const { return _texture; }

private:
    int _size;
    TextureName _texture;
    FramebufferName _framebuffer;
};

} // namespace Quorvane::Gl
