#include "desktop/window/SharedPicture.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

// Last: the X headers define words such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace pw {
namespace {

/// What the server said to a request that it refused, while one is watched for.
int g_refusal = 0;

int NoteRefusal(::Display* /*display*/, XErrorEvent* error) {
    g_refusal = error->error_code;
    return 0;
}

} // namespace

struct SharedPicture::Connection {
    ::Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    GC gc = nullptr;

    ~Connection() {
        if (gc) {
            XFreeGC(display, gc);
        }
    }
};

struct SharedPicture::Buffer {
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    /// The number of the request that last showed it, for as long as the server may not have carried it out.
    unsigned long shownBy = 0;
};

std::unique_ptr<SharedPicture> SharedPicture::For(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    auto connection = std::make_unique<Connection>();
    connection->display = info.info.x11.display;
    connection->window = info.info.x11.window;
    XWindowAttributes attributes{};
    if (!XShmQueryExtension(connection->display) ||
        !XGetWindowAttributes(connection->display, connection->window, &attributes)) {
        return nullptr;
    }
    const Visual* visual = attributes.visual;
    if (attributes.depth != 24 || ImageByteOrder(connection->display) != LSBFirst || visual->red_mask != 0xff0000 ||
        visual->green_mask != 0xff00 || visual->blue_mask != 0xff) {
        return nullptr;
    }
    connection->visual = attributes.visual;
    connection->gc = XCreateGC(connection->display, connection->window, 0, nullptr);
    return std::unique_ptr<SharedPicture>(new SharedPicture(std::move(connection)));
}

SharedPicture::SharedPicture(std::unique_ptr<Connection> connection) : m_connection(std::move(connection)) {}

SharedPicture::~SharedPicture() {
    Release();
}

std::span<std::uint32_t> SharedPicture::Next(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0 || m_isRefused) {
        return {};
    }
    if (size != m_size) {
        Allocate(size);
        if (m_isRefused) {
            return {};
        }
    }
    m_next = 1 - m_next;
    Buffer& buffer = *m_buffers[static_cast<std::size_t>(m_next)];
    ::Display* display = m_connection->display;
    // The server copies a picture from the shared memory while it carries out the request, so until then the memory
    // is still its own.
    if (buffer.shownBy != 0 && LastKnownRequestProcessed(display) < buffer.shownBy) {
        XSync(display, False);
    }
    buffer.shownBy = 0;
    return {reinterpret_cast<std::uint32_t*>(buffer.image->data),
            static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)};
}

void SharedPicture::Show() {
    Buffer* buffer = m_buffers[static_cast<std::size_t>(m_next)].get();
    if (!buffer) {
        return;
    }
    ::Display* display = m_connection->display;
    XShmPutImage(display, m_connection->window, m_connection->gc, buffer->image, 0, 0, 0, 0,
                 static_cast<unsigned>(m_size.x), static_cast<unsigned>(m_size.y), False);
    buffer->shownBy = NextRequest(display) - 1;
    XFlush(display);
}

// The segments are marked for removal as soon as both sides hold them, so that none outlives the game, however it
// ends.
void SharedPicture::Allocate(glm::ivec2 size) {
    Release();
    ::Display* display = m_connection->display;
    for (std::unique_ptr<Buffer>& buffer : m_buffers) {
        buffer = std::make_unique<Buffer>();
        XImage* image = XShmCreateImage(display, m_connection->visual, 24, ZPixmap, nullptr, &buffer->segment,
                                        static_cast<unsigned>(size.x), static_cast<unsigned>(size.y));
        if (!image || image->bits_per_pixel != 32 || image->bytes_per_line != size.x * 4) {
            if (image) {
                XDestroyImage(image);
            }
            buffer.reset();
            m_isRefused = true;
            break;
        }
        buffer->image = image;
        buffer->segment.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(size.y),
                   IPC_CREAT | 0600);
        if (buffer->segment.shmid < 0) {
            m_isRefused = true;
            break;
        }
        buffer->segment.shmaddr = image->data = static_cast<char*>(shmat(buffer->segment.shmid, nullptr, 0));
        if (buffer->segment.shmaddr == reinterpret_cast<char*>(-1)) {
            buffer->segment.shmaddr = image->data = nullptr;
            shmctl(buffer->segment.shmid, IPC_RMID, nullptr);
            m_isRefused = true;
            break;
        }
        buffer->segment.readOnly = False;
        // A server on another machine says so only when it tries to attach the segment.
        XSync(display, False);
        g_refusal = 0;
        const auto previous = XSetErrorHandler(NoteRefusal);
        XShmAttach(display, &buffer->segment);
        XSync(display, False);
        XSetErrorHandler(previous);
        shmctl(buffer->segment.shmid, IPC_RMID, nullptr);
        if (g_refusal != 0) {
            shmdt(buffer->segment.shmaddr);
            buffer->segment.shmaddr = image->data = nullptr;
            buffer->segment.shmid = -1;
            m_isRefused = true;
            break;
        }
    }
    if (m_isRefused) {
        Release();
        return;
    }
    m_size = size;
}

void SharedPicture::Release() {
    ::Display* display = m_connection->display;
    bool isAttached = false;
    for (std::unique_ptr<Buffer>& buffer : m_buffers) {
        if (buffer && buffer->segment.shmaddr && buffer->segment.shmid >= 0) {
            XShmDetach(display, &buffer->segment);
            isAttached = true;
        }
    }
    if (isAttached) {
        XSync(display, False);
    }
    for (std::unique_ptr<Buffer>& buffer : m_buffers) {
        if (!buffer) {
            continue;
        }
        if (buffer->segment.shmaddr) {
            shmdt(buffer->segment.shmaddr);
        }
        if (buffer->image) {
            // The image's own end frees only itself, and never the shared pixels.
            XDestroyImage(buffer->image);
        }
        buffer.reset();
    }
    m_size = glm::ivec2(0);
}

} // namespace pw
