// With FRAME_TIMES naming a file, each picture that the game shows adds a line to it: the seconds on the monotonic
// clock just after the swap, and the seconds that the main thread spent asleep since the swap before. Loaded with
// LD_PRELOAD, this stands between the game and SDL's swap and the C library's sleeps, and passes each call on.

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

} // namespace

extern "C" {

__attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
    static const auto swap = Next<void (*)(void*)>("SDL_GL_SwapWindow");
    swap(window);
    if (std::FILE* log = Log()) {
        std::fprintf(log, "%.6f %.6f\n", Seconds(), g_asleep);
    }
    g_asleep = 0;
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
