// With FRAME_TIMES naming a file, each picture that the game shows adds a line to it: the seconds on the monotonic
// clock just after it was shown, and the seconds that the main thread spent asleep since the one before. Loaded with
// LD_PRELOAD, this stands between the game and SDL's swap, the X server's shared pictures and the C library's sleeps,
// and passes each call on. A picture is shown either by a swap or by a shared picture of the game's own; the one that a
// software renderer puts within a swap is the swap's.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

double Seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool OnMainThread() {
    return syscall(SYS_gettid) == getpid();
}

/// Only the main thread sleeps into this, and only it reads it, at each swap.
double g_asleep = 0;
/// While the main thread is in a swap.
bool g_isSwapping = false;

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

/// Runs a sleep, and counts it when the main thread is the one sleeping.
template <class Sleep>
int Counted(Sleep sleep) {
    if (!OnMainThread()) {
        return sleep();
    }
    const double start = Seconds();
    const int result = sleep();
    g_asleep += Seconds() - start;
    return result;
}

std::FILE* Log() {
    static std::FILE* const log = [] {
        const char* path = std::getenv("FRAME_TIMES");
        std::FILE* file = path ? std::fopen(path, "w") : nullptr;
        if (file) {
            std::setvbuf(file, nullptr, _IOLBF, 0);
        }
        return file;
    }();
    return log;
}

void NoteShown() {
    if (std::FILE* log = Log()) {
        std::fprintf(log, "%.6f %.6f\n", Seconds(), g_asleep);
    }
    g_asleep = 0;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
    static const auto swap = Next<void (*)(void*)>("SDL_GL_SwapWindow");
    g_isSwapping = true;
    swap(window);
    g_isSwapping = false;
    NoteShown();
}

// The X types are left out, since nothing here looks inside them.
__attribute__((visibility("default"))) int XShmPutImage(void* display, unsigned long drawable, void* gc, void* image,
                                                        int fromX, int fromY, int toX, int toY, unsigned width,
                                                        unsigned height, int sendsEvent) {
    static const auto put =
        Next<int (*)(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned, int)>("XShmPutImage");
    const int result = put(display, drawable, gc, image, fromX, fromY, toX, toY, width, height, sendsEvent);
    if (!g_isSwapping && OnMainThread()) {
        NoteShown();
    }
    return result;
}

__attribute__((visibility("default"))) int nanosleep(const timespec* wanted, timespec* left) {
    static const auto sleep = Next<int (*)(const timespec*, timespec*)>("nanosleep");
    return Counted([&] { return sleep(wanted, left); });
}

__attribute__((visibility("default"))) int clock_nanosleep(clockid_t clock, int flags, const timespec* wanted,
                                                           timespec* left) {
    static const auto sleep = Next<int (*)(clockid_t, int, const timespec*, timespec*)>("clock_nanosleep");
    return Counted([&] { return sleep(clock, flags, wanted, left); });
}

} // extern "C"
