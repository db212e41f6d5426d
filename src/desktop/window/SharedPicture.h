#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "base/math/Math.h"

struct SDL_Window;

namespace pw {

/// Pixels in memory shared with the X server, shown in a window by handing the server only their place. Two take
/// turns, so that one is filled while the server may still be copying the other.
class SharedPicture {
public:
    /// None where the window is not on an X server that can share this process's memory, or its pixels are not 32
    /// bits with the bytes blue, green, red and one unused.
    static std::unique_ptr<SharedPicture> For(SDL_Window* window);
    ~SharedPicture();
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;

    /// The pixels of the next picture of this size, in rows from the top down, once the server is done with them.
    /// Empty where the server would not share memory for them.
    std::span<std::uint32_t> Next(glm::ivec2 size);
    /// Shows the pixels that `Next` gave last at the window's top left.
    void Show();

private:
    struct Connection;
    struct Buffer;

    explicit SharedPicture(std::unique_ptr<Connection> connection);
    void Allocate(glm::ivec2 size);
    void Release();

    std::unique_ptr<Connection> m_connection;
    std::array<std::unique_ptr<Buffer>, 2> m_buffers;
    glm::ivec2 m_size{0};
    int m_next = 0;
    bool m_isRefused = false;
};

} // namespace pw
