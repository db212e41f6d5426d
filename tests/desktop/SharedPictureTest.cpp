/*
 * Fills pictures through SharedPicture, shows them in a real X11 window and reads the window back
 * pixel by pixel. A private X server is started first and announced through environment variables,
 * so it has to be up before SDL opens its video system and must outlast it. In each turn the test
 * asks for a buffer, writes a pattern that depends on the turn, shows it and counts the pixels
 * that differ.
 */
#include "desktop/window/SharedPicture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Last: the X headers define words such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace pw {
namespace {

/// A virtual X display of its own, for as long as this lives, which the tests' SDL opens its windows on.
class VirtualDisplay {
public:
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor once it is ready. Reading that line therefore also waits for the start. On
    // failure the name stays empty.
    VirtualDisplay() {
        std::array<int, 2> pipe{};
        if (::pipe(pipe.data()) != 0) {
            return;
        }
        const std::string fd = std::to_string(pipe[1]);
        // The screen has room for the largest window used below, 150 by 250, and the null pointer
        // ends the list as spawning requires.
        std::array<const char*, 9> arguments{"Xvfb",       "-displayfd", fd.c_str(), "-screen", "0",
                                             "320x320x24", "-nolisten",  "tcp",      nullptr};
        if (posix_spawnp(&m_server, "Xvfb", nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ) !=
            0) {
            // A failed spawn may leave any value here; 0 tells the destructor that there is
            // nothing to stop.
            m_server = 0;
        }
        ::close(pipe[1]);
        // Our copy of the write end is closed by now, so a server that dies without writing ends
        // the read instead of blocking it.
        std::FILE* number = fdopen(pipe[0], "r");
        std::array<char, 16> line{};
        if (m_server != 0 && std::fgets(line.data(), line.size(), number)) {
            // "12" and a newline become ":12".
            m_name = ":" + std::string(line.data(), std::strcspn(line.data(), "\n"));
        }
        std::fclose(number);
        ::setenv("DISPLAY", m_name.c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    // The check for 0 matters, because kill with 0 would signal the test's own process group.
    // Waiting afterwards leaves no zombie process.
    ~VirtualDisplay() {
        if (m_server != 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
        ::unsetenv("DISPLAY");
    }
    bool IsOpen() const { return !m_name.empty(); }

private:
    pid_t m_server = 0;
    std::string m_name;
};

// The turn has the third byte to itself, so a picture left over from another turn differs at every
// pixel. For example x 3, y 2, turn 1 gives 0x460206.
std::uint32_t PixelOf(int x, int y, int turn) {
    return static_cast<std::uint32_t>((x * 2) | (y << 8) | ((turn * 60 + 10) << 16));
}

} // namespace

// Each picture shown is in the window as it was filled, the two buffers take turns, and a new size gets pixels of its
// own.
TEST(SharedPicture, ShowsWhatWasFilledInTheWindowTakingTurnsAtAnySize) {
    VirtualDisplay display;
    ASSERT_TRUE(display.IsOpen()) << "Xvfb did not start; it comes with the build's packages (packages.txt)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 90, 160, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_SysWMinfo info;
    // SDL demands the version before the call, to know which layout of the structure the caller
    // was built with.
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(window, &info));
    ::Display* x11 = info.info.x11.display;
    const ::Window shownIn = info.info.x11.window;
    // Counts the pixels that differ, or gives -1 when the window cannot be read, so that 0 means
    // nothing but a full match.
    const auto unlikeShown = [&](glm::ivec2 size, int turn) {
        // Waits until the server has handled what was sent on this connection, so the read does
        // not overtake it.
        XSync(x11, False);
        XImage* shown = XGetImage(x11, shownIn, 0, 0, static_cast<unsigned>(size.x), static_cast<unsigned>(size.y),
                                  AllPlanes, ZPixmap);
        if (!shown) {
            return -1;
        }
        int unlike = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The window holds 24 bits of colour, so the top byte is left out of the
                // comparison.
                unlike += (XGetPixel(shown, x, y) & 0xffffff) != PixelOf(x, y, turn) ? 1 : 0;
            }
        }
        XDestroyImage(shown);
        return unlike;
    };
    {
        // Lives in a scope of its own so that it is released before the window it was made for.
        const std::unique_ptr<SharedPicture> picture = SharedPicture::For(window);
        ASSERT_TRUE(picture);
        std::vector<std::uint32_t*> buffers;
        for (int turn = 0; turn < 4; ++turn) {
            // Three turns at one size show the first buffer coming round again; the fourth makes
            // both picture and window larger.
            const glm::ivec2 size = turn < 3 ? glm::ivec2(90, 160) : glm::ivec2(150, 250);
            if (turn == 3) {
                SDL_SetWindowSize(window, size.x, size.y);
            }
            const std::span<std::uint32_t> pixels = picture->Next(size);
            ASSERT_EQ(pixels.size(), static_cast<std::size_t>(size.x * size.y)) << turn;
            buffers.push_back(pixels.data());
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    // Every pixel is written each turn, since a returning buffer may still hold
                    // the picture from two turns ago.
                    pixels[static_cast<std::size_t>(y * size.x + x)] = PixelOf(x, y, turn);
                }
            }
            picture->Show();
            EXPECT_EQ(unlikeShown(size, turn), 0) << turn;
        }
        EXPECT_NE(buffers[0], buffers[1]);
        EXPECT_EQ(buffers[0], buffers[2]);
        // A size without area gives an empty span rather than a buffer.
        EXPECT_TRUE(picture->Next({0, 10}).empty());
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace pw
