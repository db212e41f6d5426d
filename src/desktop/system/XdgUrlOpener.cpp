#include "desktop/system/XdgUrlOpener.h"

#include "base/Log.h"
#include "base/text/Strings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pw {
namespace {

bool IsSafeLink(std::string_view url) {
    constexpr std::array SCHEMES{"http://", "https://", "mailto:", "market://"};
    const std::string lower = Strings::ToLower(url);
    return std::ranges::any_of(SCHEMES, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

/// Gives an errno value. The child gets neither standard input nor output, on which a script may be talking to us.
int SpawnOpener(std::string url, pid_t& child) {
    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error = ::posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

bool XdgUrlOpener::Open(std::string_view url) {
    if (!IsSafeLink(url)) {
        Log::Warning("refused to open the link \"{}\"", url);
        return false;
    }
    // Also after a failure, because whoever opened the link may be waiting for the resume.
    m_hasDeparted = true;
    if (m_isSimulated) {
        Log::Info("would open {}", url.substr(0, url.find('?')));
        return true;
    }
    std::erase_if(m_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
    pid_t child = 0;
    const int error = SpawnOpener(std::string(url), child);
    if (error != 0) {
        Log::Warning("cannot run xdg-open: {}", std::strerror(error));
    } else {
        m_children.push_back(child);
    }
    return error == 0;
}

} // namespace pw
