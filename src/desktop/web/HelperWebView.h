#pragma once

#include "base/FileDescriptor.h"
#include "platform/WebView.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/types.h>

namespace pw {

class UrlOpener;

struct HelperWebViewSettings {
    /// The page helper program.
    std::filesystem::path helper;
    /// A page whose process cannot be confined is not shown. Only tests on a machine that gives no sandbox turn it off.
    bool requireSandbox = true;
    /// How long a page has from its load to its first picture.
    std::chrono::milliseconds firstPicture{10'000};
};

/// A web view whose page runs in the page helper, a process of its own that the first load starts. They talk over a
/// socket pair, and the page's pictures come through shared memory, two of them so that the page paints one while the
/// game copies the other. The page paints its next picture only once the game has taken the last one.
class HelperWebView final : public WebView {
public:
    HelperWebView(const HelperWebViewSettings& settings, UrlOpener& links, glm::ivec2 size);
    ~HelperWebView() override;

    void SetSize(glm::ivec2 size) override;
    void Load(const std::string& url) override;
    void AddScript(const std::string& source) override;
    void Evaluate(const std::string& source, Callback<bool, const std::string&> done) override;
    void Pointer(WebViewPointer kind, glm::ivec2 position) override;
    void Poll() override;
    void Close() override;
    bool CopyFrame(glm::ivec2 size, std::span<std::uint8_t> rgba) const override;

    /// The process that runs the page, once the helper has found it, and whether it runs under a system-call filter.
    std::optional<pid_t> PageProcess() const { return m_pageProcess; }
    bool IsConfined() const { return m_isConfined; }
    /// When the first picture of a loaded page came, after the load that started the helper.
    std::optional<std::chrono::steady_clock::duration> TimeToFirstPicture() const { return m_timeToFirstPicture; }
    pid_t HelperProcess() const { return m_helper; }
    /// Whether a loaded page still owes its first picture, or its failure.
    bool IsAwaitingFirstPicture() const { return IsRunning() && m_deadline; }

private:
    friend class HelperWebViewFactory;

    bool IsRunning() const { return m_socket.IsOpen() && !m_pendingFailure && !m_closed; }

    bool Start(const std::filesystem::path& folder);
    void Stop();
    void Send(std::string_view bytes);
    void Fail(WebViewFailure failure, const std::string& text);
    void Receive();
    void Handle(std::uint8_t kind, std::string_view fields);
    void MapSurface(glm::ivec2 size);
    void UnmapSurface();

    HelperWebViewSettings m_settings;
    UrlOpener& m_links;
    std::vector<std::string> m_scripts;
    std::filesystem::path m_folder;
    FileDescriptor m_socket;
    pid_t m_helper = -1;
    std::string m_arrived;
    std::vector<FileDescriptor> m_descriptors;
    const std::uint8_t* m_pixels = nullptr;
    std::size_t m_pixelBytes = 0;
    glm::ivec2 m_surfaceSize{0};
    int m_newest = -1; // the buffer of the newest picture
    bool m_taken = true;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    std::chrono::steady_clock::time_point m_started;
    std::optional<std::chrono::steady_clock::duration> m_timeToFirstPicture;
    std::optional<std::pair<WebViewFailure, std::string>> m_pendingFailure;
    bool m_pendingClose = false;
    bool m_closed = false;
    std::optional<pid_t> m_pageProcess;
    bool m_isConfined = false;
    int m_nextEvaluation = 1;
    std::map<int, Callback<bool, const std::string&>> m_evaluations;
    /// The live views of the factory that made this one, if a factory did.
    std::shared_ptr<std::set<HelperWebView*>> m_siblings;
};

/// Makes helper web views; where the helper program is missing, views that fail as a device without one would.
class HelperWebViewFactory final : public WebViewFactory {
public:
    HelperWebViewFactory(HelperWebViewSettings settings, UrlOpener& links);

    /// Beside the game's own program.
    static std::filesystem::path DefaultHelper();

    std::unique_ptr<WebView> Create(glm::ivec2 size) override;
    HelperWebViewSettings& Settings() { return m_settings; }

    /// For a game on a simulated clock, whose frames run far faster than the helpers, before each frame: while a page
    /// loads, blocks until its helper has something to say or the page's first-picture time runs out; while a page
    /// runs, makes the frame last a tick of real time, since the page's timers and scripts keep real time. At once
    /// when no page runs. So a page reaches its end in about as many frames as it would in play.
    void WaitForHelpers(std::chrono::microseconds tick);

private:
    HelperWebViewSettings m_settings;
    UrlOpener& m_links;
    std::shared_ptr<std::set<HelperWebView*>> m_views = std::make_shared<std::set<HelperWebView*>>();
    std::chrono::steady_clock::time_point m_lastWait;
};

} // namespace pw
