/*
 * Opens an OpenGL ES 3 context without a window or a surface and keeps it current until
 * destruction.
 */
#include "engine/render/OffscreenContext.h"

#include <array>
#include <stdexcept>

namespace pw {

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

OffscreenContext::OffscreenContext() {
    // The surfaceless platform is tried first and the default display second; it throws only when
    // both fail.
    if (!Open(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) &&
        !Open(eglGetDisplay(EGL_DEFAULT_DISPLAY))) {
        throw std::runtime_error("OpenGL ES 3 is not available; install a graphics driver, or libgl1-mesa-dri");
    }
}

bool OffscreenContext::Open(void* display) {
    constexpr std::array<EGLint, 3> VERSION{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The API must be bound before eglCreateContext, which makes a context for whichever API is
    // current.
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
        return false;
    }
    m_display = display;
    m_context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, VERSION.data());
    return m_context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
}

// The display stays initialised: it is shared by the whole process.
OffscreenContext::~OffscreenContext() {
    // Released first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_display, m_context);
}

} // namespace pw
