/*
 * Opens an EGL display without a window system and makes a context current on it. The display is
 * held by a pointer that calls Close, so a constructor that throws midway still cleans up.
 */
#include "Engine/Rendering/Gl/OffscreenContext.h"

#include "Engine/Core/Errors.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

namespace Quorvane {

namespace {

/// Ends the display's context and surface with it.
void Close(EGLDisplay display) {
    // Released first, since EGL puts off destroying a context or surface that is still current.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    eglReleaseThread();
}

void Require(bool succeeded) {
    if (!succeeded)
        throw Error("This machine cannot draw off screen with OpenGL ES 3.0.");
}

} // namespace

OffscreenContext::OffscreenContext(Vector2Int size)
    : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr), &Close) {
    EGLDisplay display = _display.get();
    Require(display && eglInitialize(display, nullptr, nullptr));

    const EGLint wanted[] = {
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call succeeds even when nothing matches, so the count has to be checked too.
    Require(eglChooseConfig(display, wanted, &config, 1, &count) && count == 1);

    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    EGLSurface surface = eglCreatePbufferSurface(display, config, extent);
    // If either creation failed, its handle is null and the constructor throws before making
    // anything current.
    Require(context && surface && eglMakeCurrent(display, surface, surface, context));
}

void OffscreenContext::Finish() const {
    glFinish();
}

} // namespace Quorvane
