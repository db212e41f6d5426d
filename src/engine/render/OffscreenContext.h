#pragma once

namespace pw {

/// Makes an OpenGL ES 3 context current without a window or a display, for as long as it exists.
class OffscreenContext {
public:
    /// Throws, with one line for the user, when there is none to be had.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    bool Open(void* display);

    void* m_display = nullptr;
    void* m_context = nullptr;
};

} // namespace pw
