/*
 * Builds the framebuffers that the passes draw into, and wraps two calls on the device's state.
 * Each constructor gives storage to its names, attaches it and then checks the framebuffer it has
 * bound, which stays bound afterwards. A failed check throws, and the names already made are freed
 * by their owners.
 */
#include "Engine/Rendering/Gl/Private/Objects.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>

namespace Quorvane::Gl {

namespace {

void RequireComplete(Vector2Int size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(fmt::format("The graphics device cannot draw a picture of {} by {} pixels.", size.x, size.y));
}

} // namespace

// The bound vertex array records both the layout and the buffer bound to `GL_ARRAY_BUFFER`, so
// both must be bound before the call. Every type but float is normalized.
void SetAttribute(GLuint location, GLint count, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

Target::Target(const Format& format) : _format(format) {
    const auto attach = [&](GLuint buffer, GLenum storage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.size.x, format.size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (format.depthAndStencil)
        attach(_depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    RequireComplete(format.size);
}

ShadowMap::ShadowMap(int size) : _size(size) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // In ES 3.0 a depth texture with linear filtering is incomplete unless it compares.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    RequireComplete({size, size});
}

} // namespace Quorvane::Gl
