#pragma once

#include "base/Callback.h"
#include "base/math/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace pw {

/// A page's script reaches the game on one of two channels: the page's own, and the one of the rich-media bridge.
enum class WebViewChannel { PAGE, MRAID };

/// What a page's script sent, as "close_ad" or "open?url=...": the path, and the arguments after the "?".
struct WebViewMessage {
    WebViewChannel channel = WebViewChannel::PAGE;
    std::string path;
    std::map<std::string, std::string> arguments;

    /// Reads "path?a=1&b=2", with or without a "scheme://" in front; arguments are percent-decoded.
    static WebViewMessage Parse(WebViewChannel channel, std::string_view text);
};

enum class WebViewFailure {
    UNAVAILABLE = 0, ///< this device has no web view
    NO_SANDBOX = 1,  ///< the page could not be confined, so it is not shown
    REFUSED = 2,     ///< an address that this view does not load, or a page file that is missing
    NO_PAINT = 3,    ///< the page drew nothing in time
    CRASHED = 4,     ///< the process that ran the page died
};

enum class WebViewPointer { MOVE, DOWN, UP };

/// What a web view tells its owner. Every callback comes from the view's Poll, on the main thread.
struct WebViewEvents {
    /// A page began to load. Its document may already be made, so scripts meant for it are added before its load.
    Callback<const std::string&> pageStarted;
    /// A page has loaded. Its first picture follows.
    Callback<const std::string&> pageFinished;
    Callback<const WebViewMessage&> message;
    /// Once: after it the view shows nothing more.
    Callback<WebViewFailure, const std::string&> failed;
    /// The page asked to be closed. The view closes unless a handler sets the flag to false.
    Callback<bool&> closing;
};

/// A page off screen: it loads, runs its scripts and paints into a picture that the game draws where it likes.
class WebView {
public:
    virtual ~WebView() = default;

    /// The page's size in pixels.
    virtual void SetSize(glm::ivec2 size) = 0;
    glm::ivec2 Size() const { return m_size; }
    /// A "file://" address of a page in the cache, whose own folder is all that it may read; or an "http" or "https"
    /// address, which goes to the system's browser, after which the view asks to close.
    virtual void Load(const std::string& url) = 0;
    /// Runs at the start of every page that loads after this call, before the page's own scripts.
    virtual void AddScript(const std::string& source) = 0;
    /// Runs in the page now. The callback gets whether it ran, and its result as text or the error.
    virtual void Evaluate(const std::string& source, Callback<bool, const std::string&> done = {}) = 0;
    /// A pointer in the page's pixels, from its top left.
    virtual void Pointer(WebViewPointer kind, glm::ivec2 position) = 0;
    /// Once a frame: hands over what has happened, and lets the page paint its next picture.
    virtual void Poll() = 0;
    /// The page closes and shows nothing more; nothing is reported after it.
    virtual void Close() = 0;

    /// Grows with each new picture of the page; 0 before the first one.
    std::uint64_t FrameNumber() const { return m_frameNumber; }
    /// Copies the newest picture, RGBA with straight alpha and the top row first, into pixels of the given size. False
    /// when there is none yet, or it is of another size.
    virtual bool CopyFrame(glm::ivec2 size, std::span<std::uint8_t> rgba) const = 0;

    WebViewEvents events;

protected:
    glm::ivec2 m_size{0};
    std::uint64_t m_frameNumber = 0;
};

/// Makes web views. A device that has none makes views that fail at their first load.
class WebViewFactory {
public:
    virtual ~WebViewFactory() = default;
    virtual std::unique_ptr<WebView> Create(glm::ivec2 size) = 0;
};

/// A web view where there is none: every load fails as UNAVAILABLE, at the next poll.
class MissingWebView : public WebView {
public:
    explicit MissingWebView(glm::ivec2 size, std::string reason);

    void SetSize(glm::ivec2 size) override { m_size = size; }
    void Load(const std::string& url) override;
    void AddScript(const std::string& /*source*/) override {}
    void Evaluate(const std::string& source, Callback<bool, const std::string&> done) override;
    void Pointer(WebViewPointer /*kind*/, glm::ivec2 /*position*/) override {}
    void Poll() override;
    void Close() override { m_closed = true; }
    bool CopyFrame(glm::ivec2 /*size*/, std::span<std::uint8_t> /*rgba*/) const override { return false; }

private:
    std::string m_reason;
    bool m_failing = false;
    bool m_closed = false;
};

/// Where a device has no web view, or it could not be found.
class MissingWebViewFactory : public WebViewFactory {
public:
    explicit MissingWebViewFactory(std::string reason);
    std::unique_ptr<WebView> Create(glm::ivec2 size) override;

private:
    std::string m_reason;
};

} // namespace pw
