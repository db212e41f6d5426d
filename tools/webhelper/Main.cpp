// The page helper: runs one web page for the game, which starts it on a socket and reads its pictures from shared
// memory. Only this program links the web engine, so a game that never shows a page never loads it.

#include "desktop/web/WebWire.h"

#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <glib-unix.h>
#include <wayland-server.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace web = pw::web;

namespace {

// State that the callbacks share. They run on one main loop, so the fields need no lock. Commands
// travel from OnSocket to Obey, and reports leave through Send. A picture goes from OnPicture into
// the shared memory, is announced by its number, and the page draws on once the game has answered
// with TAKEN.
struct Helper {
    int socket = -1;
    std::filesystem::path folder; // canonical
    bool requireSandbox = true;
    int width = 0;
    int height = 0;

    GMainLoop* loop = nullptr;
    wpe_view_backend_exportable_fdo* exportable = nullptr;
    WebKitWebView* view = nullptr;
    WebKitUserContentManager* scripts = nullptr;

    // Bytes received but not yet taken apart; a message may arrive in several pieces.
    std::string arrived;
    // The shared pictures: two of them, one after the other.
    std::uint8_t* pixels = nullptr;
    // The size of both pictures together, so the second one starts at half of it.
    std::size_t pixelBytes = 0;
    // -1 while the game holds neither.
    int heldByGame = -1;       // the buffer that the game draws from
    bool awaitingTake = false; // a picture was announced, and the page waits for the game to take it
    bool committed = false;    // the page's own content has begun to arrive, so its pictures are the page's
    // Set by Fail and cleared nowhere, so the first failure is final for this helper.
    bool blocked = false;      // nothing more is shown
    // Pictures are held back until the page's process has been found and examined.
    bool checkedProcess = false;
    // Kept open for as long as the helper runs, since closing it would give the port back.
    int deadProxy = -1;
};

Helper g_helper;

// Writes the whole message, however many calls that takes. The socket has to be a blocking one: an
// error other than EINTR, which would include a full buffer on a non-blocking socket, ends the
// helper.
void Send(web::WireWriter& writer, int descriptor = -1) {
    const std::string& bytes = writer.Bytes();
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        msghdr header{};
        iovec part{const_cast<char*>(bytes.data() + sent), bytes.size() - sent};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        // The descriptor rides along with the first piece only; sent again with a later piece, it
        // would reach the game twice.
        if (descriptor >= 0 && sent == 0) {
            header.msg_control = control;
            header.msg_controllen = sizeof control;
            cmsghdr* message = CMSG_FIRSTHDR(&header);
            message->cmsg_level = SOL_SOCKET;
            message->cmsg_type = SCM_RIGHTS;
            message->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(message), &descriptor, sizeof(int));
        }
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE, so the
        // helper can leave with exit code 0.
        const ssize_t count = sendmsg(g_helper.socket, &header, MSG_NOSIGNAL);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) {
                continue;
            }
            std::exit(0); // the game has gone
        }
        sent += static_cast<std::size_t>(count);
    }
}

// Reports the first failure and ignores later ones, so the game gets one FAILED with the original
// cause. The flag is set before loading is stopped, because stopping can itself raise a load
// failure that comes back here. The view is still null while MakeView runs.
void Fail(web::WireFailure failure, const std::string& text) {
    if (g_helper.blocked) {
        return;
    }
    g_helper.blocked = true;
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::FAILED));
    writer.Number(static_cast<std::int32_t>(failure)).Text(text);
    Send(writer);
    if (g_helper.view) {
        webkit_web_view_stop_loading(g_helper.view);
    }
}

void SendText(web::Report report, const std::string& text) {
    web::WireWriter writer(static_cast<std::uint8_t>(report));
    writer.Text(text);
    Send(writer);
}

/// A new shared memory file for two pictures of the current size.
void MakeSurface() {
    if (g_helper.pixels) {
        munmap(g_helper.pixels, g_helper.pixelBytes);
    }
    // Four bytes a pixel, two pictures: 640x480 gives 2457600 bytes, with the second picture at
    // 1228800. The cast comes first so that the product is computed in size_t.
    g_helper.pixelBytes = static_cast<std::size_t>(g_helper.width) * g_helper.height * 4 * 2;
    const int memory = memfd_create("page-pictures", MFD_CLOEXEC);
    if (memory < 0 || ftruncate(memory, static_cast<off_t>(g_helper.pixelBytes)) != 0) {
        std::perror("shared memory");
        std::exit(1);
    }
    void* mapped = mmap(nullptr, g_helper.pixelBytes, PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    if (mapped == MAP_FAILED) {
        std::perror("mmap");
        std::exit(1);
    }
    g_helper.pixels = static_cast<std::uint8_t*>(mapped);
    // The new file has not been drawn from yet, so either half may be written.
    g_helper.heldByGame = -1;
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::SURFACE));
    writer.Number(g_helper.width).Number(g_helper.height);
    Send(writer, memory);
    // The mapping and the descriptor that was sent each keep the memory alive, so this copy can
    // go.
    close(memory);
}

/// The web engine's pictures are premultiplied BGRA; the game's are straight RGBA.
void CopyPicture(const std::uint8_t* from, int stride, std::uint8_t* to) {
    for (int y = 0; y < g_helper.height; ++y) {
        // Rows in the source may be padded, so they are stepped by the stride; rows in the shared
        // picture are packed tightly.
        const std::uint8_t* in = from + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint8_t* out = to + static_cast<std::ptrdiff_t>(y) * g_helper.width * 4;
        for (int x = 0; x < g_helper.width; ++x, in += 4, out += 4) {
            const int alpha = in[3];
            // Opaque pixels need no division, and fully transparent ones would divide by zero, so
            // both only have red and blue swapped.
            if (alpha == 255 || alpha == 0) {
                out[0] = in[2];
                out[1] = in[1];
                out[2] = in[0];
            } else {
                // Undoes the premultiplication: red 64 at alpha 128 becomes 64 * 255 / 128 = 127.
                // A colour above its alpha would overflow the byte, as 130 at alpha 128 gives 258,
                // hence the limit.
                out[0] = static_cast<std::uint8_t>(std::min(255, in[2] * 255 / alpha));
                out[1] = static_cast<std::uint8_t>(std::min(255, in[1] * 255 / alpha));
                out[2] = static_cast<std::uint8_t>(std::min(255, in[0] * 255 / alpha));
            }
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

// Copies one finished picture into the half that the game is not drawing from and announces it.
// The buffer is released on every path. The frame is completed at once only when nothing was
// announced; otherwise that waits for TAKEN, which keeps the page from drawing faster than the
// game takes its pictures.
void OnPicture(void* /*data*/, wpe_fdo_shm_exported_buffer* buffer) {
    wl_shm_buffer* shared = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
    bool announced = false;
    if (!g_helper.blocked && g_helper.checkedProcess) {
        // Between begin and end, libwayland catches the bus error that reading would raise if the
        // other process had shrunk its memory.
        wl_shm_buffer_begin_access(shared);
        const int width = wl_shm_buffer_get_width(shared);
        const int height = wl_shm_buffer_get_height(shared);
        const std::uint32_t format = wl_shm_buffer_get_format(shared);
        // After a resize, pictures of the old size can still arrive. They are dropped here, as
        // CopyPicture reads and writes by the current size.
        if (width == g_helper.width && height == g_helper.height &&
            (format == WL_SHM_FORMAT_ARGB8888 || format == WL_SHM_FORMAT_XRGB8888)) {
            // With none or 1 held the picture goes to 0; with 0 held it goes to 1.
            const int target = g_helper.heldByGame == 0 ? 1 : 0;
            std::uint8_t* to = g_helper.pixels + static_cast<std::size_t>(target) * (g_helper.pixelBytes / 2);
            CopyPicture(static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shared)),
                        wl_shm_buffer_get_stride(shared), to);
            if (format == WL_SHM_FORMAT_XRGB8888) {
                for (std::size_t i = 3; i < g_helper.pixelBytes / 2; i += 4) {
                    to[i] = 255;
                }
            }
            announced = true;
            web::WireWriter writer(static_cast<std::uint8_t>(web::Report::FRAME));
            // The second number tells the game whether the picture already belongs to the page or
            // dates from before its content began to arrive.
            writer.Number(target).Number(g_helper.committed ? 1 : 0);
            Send(writer);
        }
        wl_shm_buffer_end_access(shared);
    }
    wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(g_helper.exportable, buffer);
    if (announced) {
        g_helper.awaitingTake = true; // the next picture waits for the game's frame
    } else {
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(g_helper.exportable);
    }
}

/// Whether a process runs under a system-call filter.
bool IsFiltered(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("Seccomp:")) {
            // In the kernel's status file this field is 0 for no seccomp, 1 for strict mode and 2
            // for a filter. A file that cannot be read counts as not filtered.
            return line.find('2') != std::string::npos;
        }
    }
    return false;
}

/// The page's process is a descendant of this one, perhaps inside a confinement of its own.
pid_t FindPageProcess() {
    std::map<pid_t, pid_t> parents;
    std::map<pid_t, std::string> names;
    DIR* processes = opendir("/proc");
    if (!processes) {
        return 0;
    }
    while (dirent* entry = readdir(processes)) {
        // Entries that are not numbers, such as "meminfo", become 0 and are skipped.
        const pid_t process = static_cast<pid_t>(std::atoi(entry->d_name));
        if (process <= 0) {
            continue;
        }
        // A process may end between the listing and this read; it then leaves no name and is not
        // considered.
        std::ifstream status(std::string("/proc/") + entry->d_name + "/status");
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("Name:")) {
                names[process] = std::string(g_strstrip(line.data() + 5));
            } else if (line.starts_with("PPid:")) {
                parents[process] = static_cast<pid_t>(std::atoi(line.c_str() + 5));
            }
        }
    }
    closedir(processes);
    for (const auto& [process, name] : names) {
        if (!name.starts_with("WPEWebProcess")) {
            continue;
        }
        // A parent that was not recorded reads as 0 from the map, which ends the climb.
        for (pid_t above = parents[process]; above > 1; above = parents[above]) {
            if (above == getpid()) {
                return process;
            }
        }
    }
    return 0;
}

/// A page is shown only when its process is confined, unless the game said otherwise.
void CheckPageProcess() {
    if (g_helper.checkedProcess) {
        return;
    }
    const pid_t process = FindPageProcess();
    // Nothing is marked as checked here, so the next load event tries again.
    if (process == 0) {
        return;
    }
    g_helper.checkedProcess = true;
    const bool filtered = IsFiltered(process);
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::WEB_PROCESS));
    // The game is told the process and its state even if the page is then refused, so this report
    // precedes the FAILED one.
    writer.Number(process).Number(filtered ? 1 : 0);
    Send(writer);
    if (!filtered && g_helper.requireSandbox) {
        Fail(web::WireFailure::NO_SANDBOX, "the page's process runs without a sandbox here");
    }
}

// Turns the engine's load events into reports. The process is looked for when content is
// committed, and once more at the end if it was not found then.
void OnLoadChanged(WebKitWebView* view, WebKitLoadEvent event, gpointer /*data*/) {
    const char* uri = webkit_web_view_get_uri(view);
    const std::string address = uri ? uri : "";
    if (event == WEBKIT_LOAD_STARTED) {
        g_helper.committed = false;
        SendText(web::Report::STARTED, address);
    } else if (event == WEBKIT_LOAD_COMMITTED) {
        CheckPageProcess();
        g_helper.committed = true;
    } else if (event == WEBKIT_LOAD_FINISHED) {
        CheckPageProcess();
        // OnPicture shows nothing before the check, so without this report a page whose process
        // stays unknown would remain invisible with no reason given.
        if (!g_helper.checkedProcess) {
            Fail(web::WireFailure::NO_SANDBOX, "the page's process was not found, so its confinement is unknown");
        }
        // A refusal just above, or any earlier failure, takes the place of FINISHED.
        if (!g_helper.blocked) {
            SendText(web::Report::FINISHED, address);
        }
    }
}

gboolean OnLoadFailed(WebKitWebView* /*view*/, WebKitLoadEvent /*event*/, gchar* uri, GError* error, gpointer) {
    // A cancelled load is no failure of the page: it happens when loading is stopped or another
    // load takes over.
    if (!g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED)) {
        Fail(web::WireFailure::REFUSED, std::string(uri ? uri : "") + ": " + error->message);
    }
    // TRUE marks the failure as handled, so the engine does not load an error page of its own.
    return TRUE;
}

void OnTerminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason /*reason*/, gpointer) {
    Fail(web::WireFailure::CRASHED, "the page's process ended");
}

void OnClose(WebKitWebView* /*view*/, gpointer) {
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::CLOSE));
    Send(writer);
}

/// Delivers "pathwarden://..." and "mraid://..." as messages; lets through only the page's own scheme.
gboolean OnDecidePolicy(WebKitWebView* /*view*/, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                        gpointer) {
    // Responses are left to the engine's default. This also has to come first, since the cast
    // below holds only for navigation and new-window decisions.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        return FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // Only navigation within the view may go ahead. A request for a new window falls through and
    // is ignored, even for one of the page's own addresses.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && uri.starts_with(web::PAGE_ORIGIN)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    if (uri.starts_with("pathwarden:") || uri.starts_with("mraid:")) {
        web::WireWriter writer(static_cast<std::uint8_t>(web::Report::MESSAGE));
        // The same channel numbers as in the signal connections of MakeView: 0 for pathwarden, 1
        // for mraid. The game thus gets one kind of message, whether the page followed a link or
        // posted from a script.
        writer.Number(uri.starts_with("mraid:") ? 1 : 0).Text(uri);
        Send(writer);
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
}

void OnScriptMessage(WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* result, gpointer channel) {
    // The string is a new allocation that belongs to the caller, so it is freed once the writer
    // has taken the text.
    gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::MESSAGE));
    writer.Number(GPOINTER_TO_INT(channel)).Text(text ? text : "");
    Send(writer);
    g_free(text);
}

// Chosen by the extension in lower case, so "Photo.JPG" is image/jpeg. An unknown or absent
// extension gives plain binary data.
const char* MediaType(const std::filesystem::path& file) {
    static const std::map<std::string, const char*> TYPES = {
        {".html", "text/html"},    {".htm", "text/html"},   {".js", "text/javascript"},    {".css", "text/css"},
        {".png", "image/png"},     {".jpg", "image/jpeg"},  {".jpeg", "image/jpeg"},       {".gif", "image/gif"},
        {".svg", "image/svg+xml"}, {".webp", "image/webp"}, {".json", "application/json"}, {".woff", "font/woff"},
        {".woff2", "font/woff2"},  {".ttf", "font/ttf"},    {".txt", "text/plain"}};
    std::string extension = file.extension().string();
    for (char& letter : extension) {
        letter = static_cast<char>(g_ascii_tolower(letter));
    }
    const auto found = TYPES.find(extension);
    return found == TYPES.end() ? "application/octet-stream" : found->second;
}

/// Answers the page's scheme from the served folder alone: the path must resolve, links and all, to a file inside it.
void OnPageRequest(WebKitURISchemeRequest* request, gpointer) {
    const gchar* rawPath = webkit_uri_scheme_request_get_path(request);
    // Gives null for a malformed escape, which leaves the request refused. Decoding comes before
    // the path is resolved, so an escaped ".." is resolved like a plain one.
    gchar* decoded = rawPath ? g_uri_unescape_string(rawPath, nullptr) : nullptr;
    std::error_code error;
    std::filesystem::path file;
    bool inside = false;
    if (decoded) {
        // The leading slash has to go: joining a folder with an absolute path would drop the
        // folder.
        file =
            std::filesystem::weakly_canonical(g_helper.folder / std::filesystem::path(decoded).relative_path(), error);
        // Unlike the call before it, this one fails when the file does not exist. On failure the
        // path is empty and the error is set.
        const std::filesystem::path real = std::filesystem::canonical(file, error);
        // With the slash at the end, a neighbour such as "/data/page2" does not pass for a part of
        // "/data/page". The comparison needs the folder in canonical form, which main provides.
        const std::string folder = g_helper.folder.string() + "/";
        inside = !error && real.string().starts_with(folder) && std::filesystem::is_regular_file(real, error);
        file = real;
    }
    g_free(decoded);
    gchar* contents = nullptr;
    gsize length = 0;
    if (!inside || !g_file_get_contents(file.c_str(), &contents, &length, nullptr)) {
        GError* refusal = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not in the page's folder");
        webkit_uri_scheme_request_finish_error(request, refusal);
        g_error_free(refusal);
        return;
    }
    // The stream takes over the contents and frees them with g_free. The unref below gives up only
    // this function's hold on the stream.
    GInputStream* stream = g_memory_input_stream_new_from_data(contents, static_cast<gssize>(length), g_free);
    webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(length), MediaType(file));
    g_object_unref(stream);
}

// Answers one EVALUATE. The number comes back unchanged, so the game can match the answer to its
// question; then follows 1 with the result as text, or 0 with the error message.
void EvaluateDone(GObject* object, GAsyncResult* result, gpointer number) {
    GError* error = nullptr;
    WebKitJavascriptResult* value = webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(object), result, &error);
    web::WireWriter writer(static_cast<std::uint8_t>(web::Report::EVALUATED));
    writer.Number(GPOINTER_TO_INT(number));
    if (value) {
        gchar* text = jsc_value_to_string(webkit_javascript_result_get_js_value(value));
        writer.Number(1).Text(text ? text : "");
        g_free(text);
        webkit_javascript_result_unref(value);
    } else {
        writer.Number(0).Text(error ? error->message : "");
        g_clear_error(&error);
    }
    Send(writer);
}

void Pointer(web::PointerKind kind, int x, int y) {
    wpe_input_pointer_event event{};
    event.type =
        kind == web::PointerKind::MOVE ? wpe_input_pointer_event_type_motion : wpe_input_pointer_event_type_button;
    // Milliseconds, cut to 32 bits, so the value wraps after about 49.7 days.
    event.time = static_cast<std::uint32_t>(g_get_monotonic_time() / 1000);
    event.x = x;
    event.y = y;
    // A press and a release both name button 1 and differ only in the state: DOWN gives 1, UP
    // gives 0. A move names no button.
    event.button = kind == web::PointerKind::MOVE ? 0 : 1;
    event.state = kind == web::PointerKind::DOWN ? 1 : 0;
    if (kind == web::PointerKind::MOVE) {
        event.modifiers = 0;
    }
    wpe_view_backend_dispatch_pointer_event(wpe_view_backend_exportable_fdo_get_view_backend(g_helper.exportable),
                                            &event);
}

// Carries out one command. Fields are read in the order in which they were sent, and a missing one
// falls back to a default. A command that has no case here does nothing.
void Obey(web::Command command, web::WireReader fields) {
    switch (command) {
    case web::Command::LOAD: {
        const std::string path = fields.Text().value_or("");
        g_helper.committed = false;
        // Keeps the slashes and escapes the rest, so "a b/index.html" becomes "a%20b/index.html"
        // and a question mark stays part of the file's name. OnPageRequest undoes this.
        gchar* escaped = g_uri_escape_string(path.c_str(), "/", FALSE);
        webkit_web_view_load_uri(g_helper.view, (std::string(web::PAGE_ORIGIN) + escaped).c_str());
        g_free(escaped);
        break;
    }
    case web::Command::RESIZE: {
        const int width = fields.Number().value_or(0);
        const int height = fields.Number().value_or(0);
        // The limits are those that main sets for the first size. An unchanged size is ignored,
        // which spares the game a new surface.
        if (width > 0 && height > 0 && width <= 8192 && height <= 8192 &&
            (width != g_helper.width || height != g_helper.height)) {
            g_helper.width = width;
            g_helper.height = height;
            // The new surface is made before the engine hears of the size, so the first picture of
            // that size finds room for it.
            MakeSurface();
            wpe_view_backend_dispatch_set_size(wpe_view_backend_exportable_fdo_get_view_backend(g_helper.exportable),
                                               static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height));
        }
        break;
    }
    case web::Command::ADD_SCRIPT: {
        WebKitUserScript* script =
            webkit_user_script_new(fields.Text().value_or("").c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(g_helper.scripts, script);
        webkit_user_script_unref(script);
        break;
    }
    case web::Command::EVALUATE: {
        // The number is read in a statement of its own because it precedes the text in the
        // message.
        const int number = fields.Number().value_or(0);
        webkit_web_view_run_javascript(g_helper.view, fields.Text().value_or("").c_str(), nullptr, EvaluateDone,
                                       GINT_TO_POINTER(number));
        break;
    }
    case web::Command::POINTER: {
        const auto kind = static_cast<web::PointerKind>(fields.Number().value_or(0));
        // Separate statements fix the order: as arguments of one call, the reads could be
        // evaluated in any order and swap x and y.
        const int x = fields.Number().value_or(0);
        const int y = fields.Number().value_or(0);
        Pointer(kind, x, y);
        break;
    }
    case web::Command::TAKEN:
        g_helper.heldByGame = fields.Number().value_or(-1);
        // The exchange clears the flag while testing it, so one announced picture completes one
        // frame, even if the game sends TAKEN twice.
        if (std::exchange(g_helper.awaitingTake, false)) {
            wpe_view_backend_exportable_fdo_dispatch_frame_complete(g_helper.exportable);
        }
        break;
    }
}

// Reads all that is waiting, then obeys each complete message; an unfinished one stays in
// `arrived` for the next call. A closed socket, a read error or a damaged stream ends the main
// loop, and with it the helper.
gboolean OnSocket(gint descriptor, GIOCondition /*condition*/, gpointer) {
    char buffer[65536];
    for (;;) {
        // MSG_DONTWAIT holds for this call alone, so the socket itself can stay blocking for Send.
        const ssize_t count = recv(descriptor, buffer, sizeof buffer, MSG_DONTWAIT);
        if (count == 0) {
            g_main_loop_quit(g_helper.loop); // the game has closed the view
            return G_SOURCE_REMOVE;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                break;
            }
            g_main_loop_quit(g_helper.loop);
            return G_SOURCE_REMOVE;
        }
        g_helper.arrived.append(buffer, static_cast<std::size_t>(count));
    }
    bool damaged = false;
    while (auto message = web::TakeMessage(g_helper.arrived, damaged)) {
        Obey(static_cast<web::Command>(message->first), web::WireReader(message->second));
    }
    if (damaged) {
        g_main_loop_quit(g_helper.loop);
        return G_SOURCE_REMOVE;
    }
    return G_SOURCE_CONTINUE;
}

/// A socket that is bound and never listens: every connection to it is refused at once, and no other program can
/// take its port while the helper lives. The page's whole network goes through it as a proxy.
std::string DeadProxy() {
    g_helper.deadProxy = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is left at 0, so the kernel picks a free one, and getsockname reads back which.
    if (g_helper.deadProxy < 0 || bind(g_helper.deadProxy, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(g_helper.deadProxy, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("proxy");
        std::exit(1);
    }
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// Builds the view in the order that the engine needs: first the context with its sandbox, scheme
// and proxy, then the settings and script channels, last the view that takes them all. Nothing is
// loaded here; that waits for a LOAD command.
WebKitWebView* MakeView() {
    WebKitWebContext* context = webkit_web_context_new_ephemeral();
    // This must be set before the context starts its first web process, as it has no effect on one
    // that already runs.
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    webkit_web_context_register_uri_scheme(context, std::string(web::PAGE_SCHEME).c_str(), OnPageRequest, nullptr,
                                           nullptr);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, std::string(web::PAGE_SCHEME).c_str());

    WebKitWebsiteDataManager* data = webkit_web_context_get_website_data_manager(context);
    // The null list means that no host is exempt from the proxy.
    WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(DeadProxy().c_str(), nullptr);
    webkit_website_data_manager_set_network_proxy_settings(data, WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
    webkit_network_proxy_settings_free(proxy);

    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_media(settings, FALSE); // in-page media takes the page's process down
    webkit_settings_set_enable_webaudio(settings, FALSE);
    webkit_settings_set_enable_mediasource(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);

    g_helper.scripts = webkit_user_content_manager_new();
    // A page posts to these through window.webkit.messageHandlers. Each name needs both the
    // registration and a signal with the same name as its detail; the number in the connection
    // tells OnScriptMessage the channel.
    webkit_user_content_manager_register_script_message_handler(g_helper.scripts, "pathwarden");
    webkit_user_content_manager_register_script_message_handler(g_helper.scripts, "mraid");
    g_signal_connect(g_helper.scripts, "script-message-received::pathwarden", G_CALLBACK(OnScriptMessage),
                     GINT_TO_POINTER(0));
    g_signal_connect(g_helper.scripts, "script-message-received::mraid", G_CALLBACK(OnScriptMessage),
                     GINT_TO_POINTER(1));

    // Static, because the backend calls through this table long after the function has returned.
    // Only the shared-memory entry is filled, which matches the shared-memory mode that main
    // initialises.
    static const wpe_view_backend_exportable_fdo_client CLIENT = {nullptr, nullptr, OnPicture, nullptr, nullptr};
    g_helper.exportable = wpe_view_backend_exportable_fdo_create(
        &CLIENT, nullptr, static_cast<std::uint32_t>(g_helper.width), static_cast<std::uint32_t>(g_helper.height));
    wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(g_helper.exportable);
    WebKitWebViewBackend* viewBackend = webkit_web_view_backend_new(backend, nullptr, nullptr);
    // The context and the script manager can be given to a view only while it is constructed,
    // hence the general g_object_new.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", viewBackend, "web-context", context,
                                              "settings", settings, "user-content-manager", g_helper.scripts, nullptr));
    // There is no real window to report these states, so they are set by hand; a page that counts
    // as hidden would not be drawn as a visible one is.
    wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible | wpe_view_activity_state_focused |
                                                     wpe_view_activity_state_in_window);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnTerminated), nullptr);
    g_signal_connect(view, "close", G_CALLBACK(OnClose), nullptr);
    g_signal_connect(view, "decide-policy", G_CALLBACK(OnDecidePolicy), nullptr);
    g_object_unref(settings);
    return view;
}

} // namespace

int main(int argc, char** argv) {
    // The kernel sends SIGTERM when the parent dies, so the helper does not outlive a game that
    // crashed.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    setenv("NO_AT_BRIDGE", "1", 1); // no accessibility bus: the page is only ever a picture in the game
    // Options come in pairs. An unknown name is skipped with its value, and a last name without a
    // value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--socket") {
            g_helper.socket = std::atoi(argv[i + 1]);
        } else if (name == "--folder") {
            std::error_code error;
            // A folder that does not exist leaves the path empty, which the check below turns into
            // the usage message.
            g_helper.folder = std::filesystem::canonical(argv[i + 1], error);
        } else if (name == "--size") {
            // An incomplete size such as "800x" leaves the height at 0, and the check below
            // rejects it.
            std::sscanf(argv[i + 1], "%dx%d", &g_helper.width, &g_helper.height);
        } else if (name == "--sandbox") {
            // Any value but "optional" keeps the sandbox required, so a misspelt word does not
            // loosen it.
            g_helper.requireSandbox = std::string(argv[i + 1]) != "optional";
        }
    }
    // The upper limit also bounds the shared memory: 8192x8192 needs 512 MiB for its two pictures.
    if (g_helper.socket < 0 || g_helper.folder.empty() || g_helper.width <= 0 || g_helper.height <= 0 ||
        g_helper.width > 8192 || g_helper.height > 8192) {
        std::fprintf(stderr, "usage: %s --socket FD --folder DIR --size WxH [--sandbox required|optional]\n", argv[0]);
        return 2;
    }
    // The backend has to be chosen before anything else uses libwpe, and shared-memory mode set up
    // before MakeView creates the exportable.
    wpe_loader_init("libWPEBackend-fdo-1.0.so.1");
    if (!wpe_fdo_initialize_shm()) {
        std::fprintf(stderr, "no shared-memory rendering\n");
        return 1;
    }
    g_helper.loop = g_main_loop_new(nullptr, FALSE);
    // The surface comes before the view, so the game has the memory before any report about the
    // page, and OnPicture has somewhere to write.
    MakeSurface();
    g_helper.view = MakeView();
    // Hang-up and error wake OnSocket as well; its recv then finds out which it was and ends the
    // loop.
    g_unix_fd_add(g_helper.socket, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), OnSocket, nullptr);
    g_main_loop_run(g_helper.loop);
    return 0;
}
