/*
 * Shows cached web pages by running a helper process and exchanging messages with it over a socket
 * pair. Load checks the page and starts a helper for its folder; commands go out through Send,
 * while Poll, called regularly by the game, reads the reports, hands them to Handle and raises the
 * events. Pictures arrive in shared memory, which CopyFrame reads. Fail merely records a failure
 * and stops the helper, and Poll reports it later. The factory keeps the set of living views, so
 * that WaitForHelpers can pace the game to them.
 */
#include "desktop/web/HelperWebView.h"

#include "base/Log.h"
#include "desktop/web/WebWire.h"
#include "platform/services/UrlOpener.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>

extern char** environ;

namespace pw {
namespace fs = std::filesystem;

// A failure crosses the socket as a number that Handle casts straight to WebViewFailure, so the
// two enums must agree on these values.
static_assert(static_cast<int>(web::WireFailure::NO_SANDBOX) == static_cast<int>(WebViewFailure::NO_SANDBOX));
static_assert(static_cast<int>(web::WireFailure::REFUSED) == static_cast<int>(WebViewFailure::REFUSED));
static_assert(static_cast<int>(web::WireFailure::CRASHED) == static_cast<int>(WebViewFailure::CRASHED));

HelperWebView::HelperWebView(const HelperWebViewSettings& settings, UrlOpener& links, glm::ivec2 size)
    : m_settings(settings), m_links(links) {
    m_size = glm::max(size, glm::ivec2(1));
}

HelperWebView::~HelperWebView() {
    // With this set, Stop also drops the evaluations that still wait, instead of calling back into
    // owners that may be going away.
    m_closed = true; // nothing is reported from here on
    Stop();
    if (m_siblings) {
        // The set is the factory's and holds plain pointers, so a view has to leave it before it
        // is gone.
        m_siblings->erase(this);
    }
}

void HelperWebView::SetSize(glm::ivec2 size) {
    size = glm::clamp(size, glm::ivec2(1), glm::ivec2(8192));
    // An unchanged size sends nothing. Without a helper the size is just kept, and Start passes it
    // on the command line.
    if (size == m_size) {
        return;
    }
    m_size = size;
    if (m_socket.IsOpen()) {
        web::WireWriter writer(static_cast<std::uint8_t>(web::Command::RESIZE));
        Send(writer.Number(size.x).Number(size.y).Bytes());
    }
}

void HelperWebView::Load(const std::string& url) {
    if (m_closed || m_pendingFailure) {
        return;
    }
    if (url.starts_with("http://") || url.starts_with("https://")) {
        // Pages from the network are never shown in the game: the link goes where a person's browser is.
        if (!m_links.Open(url)) {
            Fail(WebViewFailure::REFUSED, "no program took the link");
            return;
        }
        // A link that was taken ends this view, but through the next Poll, so that the closing
        // event is not raised from inside Load.
        m_pendingClose = true;
        return;
    }
    if (!url.starts_with("file://")) {
        Fail(WebViewFailure::REFUSED, "only pages in the cache are shown");
        return;
    }
    std::error_code error;
    const fs::path page = fs::canonical(fs::path(url.substr(7)), error);
    if (error || !fs::is_regular_file(page, error)) {
        Fail(WebViewFailure::REFUSED, "no page at " + url);
        return;
    }
    if (m_socket.IsOpen() && page.parent_path() != m_folder) {
        Stop(); // a page from another folder gets a helper that serves that folder alone
    }
    if (!m_socket.IsOpen() && !Start(page.parent_path())) {
        return;
    }
    // Set after Stop and Start, since Stop clears the deadline. The time for the first picture
    // runs anew with each load.
    m_deadline = std::chrono::steady_clock::now() + m_settings.firstPicture;
    web::WireWriter writer(static_cast<std::uint8_t>(web::Command::LOAD));
    // Only the file name is sent, because the helper was given the folder when it started.
    Send(writer.Text(page.filename().string()).Bytes());
}

void HelperWebView::AddScript(const std::string& source) {
    // Kept even when it is sent at once, because a helper started later for another folder has to
    // receive it again.
    m_scripts.push_back(source);
    if (m_socket.IsOpen()) {
        web::WireWriter writer(static_cast<std::uint8_t>(web::Command::ADD_SCRIPT));
        Send(writer.Text(source).Bytes());
    }
}

void HelperWebView::Evaluate(const std::string& source, Callback<bool, const std::string&> done) {
    if (!m_socket.IsOpen()) {
        done(false, "no page is loaded");
        return;
    }
    const int number = m_nextEvaluation++;
    // Stored before sending: if Send fails, Stop finds the callback here and answers it with
    // false.
    m_evaluations[number] = std::move(done);
    web::WireWriter writer(static_cast<std::uint8_t>(web::Command::EVALUATE));
    Send(writer.Number(number).Text(source).Bytes());
}

void HelperWebView::Pointer(WebViewPointer kind, glm::ivec2 position) {
    if (!m_socket.IsOpen()) {
        return;
    }
    const web::PointerKind wire = kind == WebViewPointer::DOWN ? web::PointerKind::DOWN
                                  : kind == WebViewPointer::UP ? web::PointerKind::UP
                                                               : web::PointerKind::MOVE;
    web::WireWriter writer(static_cast<std::uint8_t>(web::Command::POINTER));
    Send(writer.Number(static_cast<int>(wire)).Number(position.x).Number(position.y).Bytes());
}

// A failure recorded earlier goes first and ends the view, then a wish to close, and only then is
// the socket read. Event handlers run inside this call and may close the view, which is why its
// state is tested again after them.
void HelperWebView::Poll() {
    if (m_closed) {
        return;
    }
    if (m_pendingFailure) {
        // Taken out before the event is raised, and the view is marked closed first, so that a
        // handler calling back into the view finds it finished.
        const auto [failure, text] = *std::exchange(m_pendingFailure, std::nullopt);
        m_closed = true;
        events.failed(failure, text);
        return;
    }
    if (std::exchange(m_pendingClose, false)) {
        // Closing goes ahead unless the handler changes this; the view then carries on as before.
        bool allowed = true;
        events.closing(allowed);
        if (allowed) {
            Close();
            return;
        }
    }
    Receive();
    // Checked after Receive, so a picture that is already waiting in the socket still counts as in
    // time.
    if (!m_closed && !m_pendingFailure && m_deadline && std::chrono::steady_clock::now() > *m_deadline) {
        Fail(WebViewFailure::NO_PAINT, "the page drew nothing in time");
    }
    if (m_pendingFailure) {
        // Reports a failure from this very poll without waiting for the next. It goes one level
        // deep, since the first branch empties the failure and returns.
        Poll();
        return;
    }
    // FRAME clears the flag, so one answer goes out for the newest picture, however many arrived
    // in this poll.
    if (!m_taken && m_socket.IsOpen()) {
        // Taking the picture once a frame is what paces the page to the game.
        m_taken = true;
        web::WireWriter writer(static_cast<std::uint8_t>(web::Command::TAKEN));
        Send(writer.Number(m_newest).Bytes());
    }
}

void HelperWebView::Close() {
    m_closed = true;
    Stop();
}

bool HelperWebView::CopyFrame(glm::ivec2 size, std::span<std::uint8_t> rgba) const {
    // The memory holds two pictures one after the other. At 320x480 each takes 614,400 bytes, so
    // buffer 1 begins at byte 614,400. A caller that asks for a new size gets false until a
    // surface of that size has been mapped.
    const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4;
    if (m_closed || !m_pixels || m_newest < 0 || size != m_surfaceSize || rgba.size() != bytes) {
        return false;
    }
    std::memcpy(rgba.data(), m_pixels + static_cast<std::size_t>(m_newest) * bytes, bytes);
    return true;
}

bool HelperWebView::Start(const fs::path& folder) {
    std::error_code error;
    if (m_settings.helper.empty() || !fs::is_regular_file(m_settings.helper, error)) {
        Fail(WebViewFailure::UNAVAILABLE, "this build has no page helper");
        return false;
    }
    int pair[2];
    // Both ends close on exec, so the helper inherits neither by accident; the copy made as
    // descriptor 3 below does not carry that flag and stays open for it.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) {
        Fail(WebViewFailure::UNAVAILABLE, std::string("no socket for the page helper: ") + std::strerror(errno));
        return false;
    }
    FileDescriptor ours(pair[0]);
    FileDescriptor theirs(pair[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs.Get(), 3);
    const std::string program = m_settings.helper.string();
    const std::string size = std::to_string(m_size.x) + "x" + std::to_string(m_size.y);
    const std::string folderText = folder.string();
    std::vector<std::string> arguments = {program,    "--socket",  "3",
                                          "--folder", folderText,  "--size",
                                          size,       "--sandbox", m_settings.requireSandbox ? "required" : "optional"};
    // The pointers lead into the strings of the vector above, which must therefore stay unchanged
    // until the spawn has returned.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    // The error comes back as the result and not through errno, which is why the message below
    // uses the result.
    const int failure = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        Fail(WebViewFailure::UNAVAILABLE, std::string("the page helper did not start: ") + std::strerror(failure));
        return false;
    }
    m_helper = child;
    // Our end is kept, while the other closes on return. The helper then holds the sole copy of
    // its end, so its exit shows up here as the end of the stream.
    m_socket = std::move(ours);
    m_folder = folder;
    m_started = std::chrono::steady_clock::now();
    // Start returns before Load sends its command, so the scripts reach the helper ahead of the
    // page.
    for (const std::string& script : m_scripts) {
        web::WireWriter writer(static_cast<std::uint8_t>(web::Command::ADD_SCRIPT));
        Send(writer.Text(script).Bytes());
    }
    return true;
}

// Brings the view back to the state before Start, so that Load may start another helper. It leaves
// the scripts and the size alone, as the next helper needs them.
void HelperWebView::Stop() {
    m_socket = FileDescriptor();
    if (m_helper > 0) {
        ::kill(m_helper, SIGTERM);
        // Waits until the helper has really ended, so that no zombie remains; a signal in between
        // just restarts the wait.
        while (::waitpid(m_helper, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_helper = -1;
    }
    UnmapSurface();
    m_descriptors.clear();
    m_arrived.clear();
    m_deadline.reset();
    m_pageProcess.reset();
    m_taken = true;
    // The map is emptied before the callbacks run, so one that calls Evaluate again cannot disturb
    // the loop; the socket is already closed, so that call is answered with false at once.
    for (auto& [number, done] : std::exchange(m_evaluations, {})) {
        if (!m_closed) {
            done(false, "the page was closed");
        }
    }
}

void HelperWebView::Send(std::string_view bytes) {
    while (!bytes.empty() && m_socket.IsOpen()) {
        // A send may take only part of the bytes, so the rest goes round again. MSG_NOSIGNAL turns
        // a vanished helper into an error, where SIGPIPE would by default end the game.
        const ssize_t sent = ::send(m_socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            Fail(WebViewFailure::CRASHED, "the page helper has gone");
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// The first failure wins, and later ones are ignored until it is reported. The failed event waits
// for Poll, but evaluations still open are answered from here, through Stop.
void HelperWebView::Fail(WebViewFailure failure, const std::string& text) {
    if (m_closed || m_pendingFailure) {
        return;
    }
    Log::Warning("A web page failed: {}", text);
    m_pendingFailure.emplace(failure, text);
    Stop();
}

// Reads without blocking until the socket is empty, then handles the complete messages. The bytes
// of an unfinished one stay in m_arrived for the next call.
void HelperWebView::Receive() {
    char buffer[65536];
    while (m_socket.IsOpen()) {
        msghdr header{};
        iovec part{buffer, sizeof buffer};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)];
        header.msg_control = control;
        header.msg_controllen = sizeof control;
        // Descriptors that come along are marked close-on-exec as they arrive, so that programs
        // started later do not inherit them.
        const ssize_t count = ::recvmsg(m_socket.Get(), &header, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        if (count <= 0) {
            Fail(WebViewFailure::CRASHED, "the page helper ended");
            return;
        }
        for (cmsghdr* message = CMSG_FIRSTHDR(&header); message; message = CMSG_NXTHDR(&header, message)) {
            if (message->cmsg_level == SOL_SOCKET && message->cmsg_type == SCM_RIGHTS) {
                // The length includes the header: with two descriptors, 8 bytes remain after it,
                // and 8 / 4 gives 2.
                const std::size_t count = (message->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                for (std::size_t i = 0; i < count; ++i) {
                    int descriptor = -1;
                    std::memcpy(&descriptor, CMSG_DATA(message) + i * sizeof(int), sizeof(int));
                    // Owned from here on, and queued in order of arrival until a SURFACE report
                    // takes the first one.
                    m_descriptors.emplace_back(descriptor);
                }
            }
        }
        m_arrived.append(buffer, static_cast<std::size_t>(count));
    }
    bool damaged = false;
    // The socket is tested before each message, because handling the last one may have closed or
    // failed the view.
    while (m_socket.IsOpen()) {
        auto message = web::TakeMessage(m_arrived, damaged);
        if (!message) {
            break;
        }
        Handle(message->first, message->second);
    }
    if (damaged) {
        Fail(WebViewFailure::CRASHED, "the page helper spoke nonsense");
    }
}

// A field that is missing falls back to a default, which for sizes, buffers and failures leads to
// a refusal or to CRASHED.
void HelperWebView::Handle(std::uint8_t kind, std::string_view fields) {
    web::WireReader reader(fields);
    switch (static_cast<web::Report>(kind)) {
    case web::Report::SURFACE: {
        const int width = reader.Number().value_or(0);
        const int height = reader.Number().value_or(0);
        MapSurface({width, height});
        break;
    }
    case web::Report::FRAME: {
        const int buffer = reader.Number().value_or(-1);
        const bool ofThePage = reader.Number().value_or(0) != 0;
        // There are two pictures in the surface, and CopyFrame multiplies this number into an
        // offset, so any other value is ignored.
        if (buffer != 0 && buffer != 1) {
            break;
        }
        m_newest = buffer;
        m_taken = false;
        ++m_frameNumber;
        // Only a picture marked as the page's own ends the wait. The time to the first one counts
        // from the start of the helper and is kept once set.
        if (ofThePage && m_deadline) {
            m_deadline.reset();
            if (!m_timeToFirstPicture) {
                m_timeToFirstPicture = std::chrono::steady_clock::now() - m_started;
            }
        }
        break;
    }
    case web::Report::STARTED: events.pageStarted(reader.Text().value_or("")); break;
    case web::Report::FINISHED: events.pageFinished(reader.Text().value_or("")); break;
    case web::Report::MESSAGE: {
        const WebViewChannel channel = reader.Number().value_or(0) == 1 ? WebViewChannel::MRAID : WebViewChannel::PAGE;
        events.message(WebViewMessage::Parse(channel, reader.Text().value_or("")));
        break;
    }
    case web::Report::EVALUATED: {
        const int number = reader.Number().value_or(0);
        const bool ran = reader.Number().value_or(0) != 0;
        const std::string result = reader.Text().value_or("");
        if (auto found = m_evaluations.find(number); found != m_evaluations.end()) {
            // Moved out and erased before the call, so that the callback may start another
            // evaluation. An answer to an unknown number is ignored.
            Callback<bool, const std::string&> done = std::move(found->second);
            m_evaluations.erase(found);
            done(ran, result);
        }
        break;
    }
    case web::Report::WEB_PROCESS:
        m_pageProcess = static_cast<pid_t>(reader.Number().value_or(0));
        m_isConfined = reader.Number().value_or(0) != 0;
        break;
    case web::Report::FAILED: {
        const int failure = reader.Number().value_or(static_cast<int>(WebViewFailure::CRASHED));
        // Just these two reasons are accepted from the helper; any other number becomes CRASHED,
        // so no value outside the enum gets through.
        const bool known = failure == static_cast<int>(WebViewFailure::NO_SANDBOX) ||
                           failure == static_cast<int>(WebViewFailure::REFUSED);
        Fail(known ? static_cast<WebViewFailure>(failure) : WebViewFailure::CRASHED, reader.Text().value_or(""));
        break;
    }
    // Acted on by the next Poll, as this one has already passed that check.
    case web::Report::CLOSE: m_pendingClose = true; break;
    }
}

void HelperWebView::MapSurface(glm::ivec2 size) {
    // The old pictures go first, so a failure below leaves no surface, and CopyFrame returns
    // false.
    UnmapSurface();
    if (m_descriptors.empty()) {
        Fail(WebViewFailure::CRASHED, "the page helper sent no pictures");
        return;
    }
    FileDescriptor memory = std::move(m_descriptors.front());
    m_descriptors.erase(m_descriptors.begin());
    // Two pictures of four bytes a pixel: 320x480 needs 1,228,800 bytes. A negative side makes the
    // number meaningless, so the sides are tested before it is compared.
    const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * 4 * 2;
    struct stat status{};
    // The memory must be as long as what is mapped, since reading a page beyond its end would
    // raise SIGBUS in the game.
    if (size.x <= 0 || size.y <= 0 || fstat(memory.Get(), &status) != 0 ||
        static_cast<std::size_t>(status.st_size) < bytes) {
        Fail(WebViewFailure::CRASHED, "the page helper's pictures do not fit");
        return;
    }
    // The mapping outlives the descriptor, which closes when this method returns.
    void* mapped = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, memory.Get(), 0);
    if (mapped == MAP_FAILED) {
        Fail(WebViewFailure::CRASHED, "the page's pictures could not be mapped");
        return;
    }
    m_pixels = static_cast<const std::uint8_t*>(mapped);
    m_pixelBytes = bytes;
    m_surfaceSize = size;
}

void HelperWebView::UnmapSurface() {
    if (m_pixels) {
        munmap(const_cast<std::uint8_t*>(m_pixels), m_pixelBytes);
    }
    m_pixels = nullptr;
    m_pixelBytes = 0;
    m_surfaceSize = glm::ivec2(0);
    // No picture counts as drawn until the next FRAME report, even when a new surface is mapped
    // straight away.
    m_newest = -1;
}

HelperWebViewFactory::HelperWebViewFactory(HelperWebViewSettings settings, UrlOpener& links)
    : m_settings(std::move(settings)), m_links(links) {}

fs::path HelperWebViewFactory::DefaultHelper() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // An empty path makes Start fail with UNAVAILABLE.
    return error ? fs::path() : program.parent_path() / "pathwarden-webhelper";
}

std::unique_ptr<WebView> HelperWebViewFactory::Create(glm::ivec2 size) {
    auto view = std::make_unique<HelperWebView>(m_settings, m_links, size);
    view->m_siblings = m_views;
    // The view stays the caller's; the set merely watches it, and its destructor takes it out
    // again.
    m_views->insert(view.get());
    return view;
}

// If a view still waits for its first picture, this sleeps until a helper answers or the earliest
// deadline passes. Otherwise, with a helper running, it fills up the rest of the tick, and with
// none it returns at once.
void HelperWebViewFactory::WaitForHelpers(std::chrono::microseconds tick) {
    std::optional<std::chrono::steady_clock::time_point> until;
    std::vector<pollfd> loading;
    bool running = false;
    for (const HelperWebView* view : *m_views) {
        running = running || view->IsRunning();
        if (view->IsAwaitingFirstPicture()) {
            loading.push_back({.fd = view->m_socket.Get(), .events = POLLIN, .revents = 0});
            // Keeps the earliest deadline: with views due in 3 and 5 seconds, the wait lasts 3 at
            // most.
            until = std::min(until.value_or(*view->m_deadline), *view->m_deadline);
        }
    }
    if (until) {
        // A page whose time has run out is failed by its next poll, so there is nothing more to wait for.
        for (auto left = *until - std::chrono::steady_clock::now(); left > left.zero();
             left = *until - std::chrono::steady_clock::now()) {
            // Rounded up, since 0.4 ms cut to 0 would make poll return at once and the loop spin
            // until the deadline.
            const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            const int ready =
                ::poll(loading.data(), loading.size(), static_cast<int>(std::min<long long>(milliseconds, 60'000)));
            // A timeout or a signal goes round again, and the loop then works out the time that is
            // left.
            if (ready != 0 && !(ready < 0 && errno == EINTR)) {
                break; // an answer, a hang-up, or a socket that cannot be waited on: the next poll takes it
            }
        }
    } else if (running) {
        // A shown page's timers, scripts and pictures run in real time: each frame lasts a tick of it.
        std::this_thread::sleep_until(m_lastWait + tick);
    }
    // The next tick counts from here, so a frame that takes longer than its tick is not delayed
    // further.
    m_lastWait = std::chrono::steady_clock::now();
}

} // namespace pw
