/*
 * Checks the web view that shows a page through a separate helper process and copies its picture
 * into the game. Most tests write a page into a temporary folder, load it and poll the view as
 * game frames would, until a picture, a message or a failure arrives. The pages report through
 * script messages, which tells the tests what a page saw and what it was denied. A probe made once
 * per run finds out whether the machine can confine a page, and the shared settings ask for a
 * sandbox accordingly. The last tests need no helper program.
 */
#include "desktop/web/HelperWebView.h"
#include "engine/input/Display.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/web/WebViewPanel.h"
#include "support/ErrorWatch.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace pw {
namespace {

using namespace std::chrono_literals;

// PixelAt uses this width to find rows, so it fits pictures of this size alone.
constexpr glm::ivec2 PAGE_SIZE{200, 100};
/// A loaded machine running a checked build, with the thread checker, can take well over the game's ten seconds, and
/// once over 28, to start a page's process.
constexpr auto PATIENT_FIRST_PICTURE = 55s;

/// A page's folder, and a folder beside it that the page must not read.
struct PageFolders {
    TempFolder root;
    std::filesystem::path page;
    std::filesystem::path secret;

    /// "{SECRET}" in the page becomes the secret file's path, as a hostile page might guess it.
    explicit PageFolders(std::string html) {
        // Lies beside the page's folder and not inside it, so a page that reads the word "secret"
        // has got out.
        secret = root.Write("outside/secret.txt", "secret");
        for (std::size_t at; (at = html.find("{SECRET}")) != std::string::npos;) {
            // The 8 is the length of "{SECRET}". The search starts over after each replacement,
            // and ends because the path put in does not contain the marker.
            html.replace(at, 8, secret.string());
        }
        page = root.Write("page/index.html", html);
        root.Write("page/inside.txt", "inside");
        // A link inside the page's folder that leads out of it, for pages that try to get at the
        // secret through a permitted name.
        std::filesystem::create_symlink(secret, root.Path() / "page" / "link.txt");
    }
    std::string Url() const { return "file://" + page.string(); }
};

/// One page in one helper, and all that it reported.
struct Page {
    // Declared before view, which receives it in its constructor, and so destroyed after it.
    FakeUrlOpener links;
    HelperWebView view;
    std::vector<WebViewMessage> messages;
    std::vector<std::string> finished;
    // Empty as long as nothing has failed. The waiting functions below also stop on it, so that a
    // dead page does not use up their whole time limit.
    std::optional<WebViewFailure> failure;
    std::string failureText;
    int closings = 0;

    explicit Page(HelperWebViewSettings settings, glm::ivec2 size = PAGE_SIZE) : view(settings, links, size) {
        // The handlers hold a pointer to this object, so a Page must stay where it was made.
        view.events.message = [this](const WebViewMessage& message) { messages.push_back(message); };
        view.events.pageFinished = [this](const std::string& url) { finished.push_back(url); };
        view.events.failed = [this](WebViewFailure kind, const std::string& text) {
            failure = kind;
            failureText = text;
        };
        view.events.closing = [this](bool&) { ++closings; };
    }

    /// Polls as a game's frames would until the condition holds; a generous limit keeps a broken page from hanging.
    bool PollUntil(const std::function<bool()>& condition, std::chrono::seconds limit = 60s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first poll, so one that already holds returns true
        // without moving the view on.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) {
                return false;
            }
            // The helper works in real time in a process of its own; the short sleep leaves it the
            // processor between two polls.
            view.Poll();
            std::this_thread::sleep_for(4ms);
        }
        return true;
    }
    // Also true after a failure, so callers that need a picture check failure next. Without one it
    // takes all three: the page has finished, a frame has been counted and its pixels can be
    // copied.
    bool Painted() {
        return PollUntil([this] { return failure || (!finished.empty() && view.FrameNumber() > 0 && Picture()); });
    }
    std::optional<std::vector<std::uint8_t>> Picture() const {
        // Four bytes for each pixel. The product is formed in size_t, so it cannot overflow an
        // int.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(view.Size().x) * view.Size().y * 4);
        return view.CopyFrame(view.Size(), pixels) ? std::optional(pixels) : std::nullopt;
    }
    // Waits for a message with this path and returns the latest one received. Messages from before
    // the call count too, so a test that expects a repeat clears the list first. Nothing is
    // returned after a failure or at the time limit.
    std::optional<WebViewMessage> Message(std::string_view path) {
        std::optional<WebViewMessage> found;
        PollUntil([&] {
            for (const WebViewMessage& message : messages) {
                if (message.path == path) {
                    found = message;
                }
            }
            return found || failure;
        });
        return found;
    }
    // Turns the answer that arrives by callback into a return value. An error in the script comes
    // back with "error: " in front, and a page that fails or stays silent gives "no answer".
    std::string Evaluate(const std::string& source) {
        std::optional<std::string> result;
        view.Evaluate(source, [&](bool ran, const std::string& text) { result = (ran ? "" : "error: ") + text; });
        PollUntil([&] { return result || failure; });
        return result.value_or("no answer");
    }
};

// A red page with a blue box of 50 by 40 pixels in its top left corner, so a picture that is
// shifted, mirrored or has its colours swapped is noticed.
constexpr const char* PLAIN_PAGE = R"(<!doctype html><html><body style="margin:0;background:#ff0000">
<div style="position:absolute;left:0;top:0;width:50px;height:40px;background:#0000ff"></div></body></html>)";

// The tests below run the real page helper, which is built only where the web engine's packages are.
#if PW_TESTS_WEB_HELPER

glm::u8vec4 PixelAt(const std::vector<std::uint8_t>& pixels, glm::ivec2 at) {
    // Rows lie one after another from the top, four bytes to a pixel. For x 150 and y 60 this is
    // (60 * 200 + 150) * 4 = 48600.
    const std::size_t index = (static_cast<std::size_t>(at.y) * PAGE_SIZE.x + at.x) * 4;
    return {pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
}

/// Where this file exists the web engine leaves its sandbox off.
constexpr const char* CONTAINER_MARKER = "/.dockerenv";

/// Whether this machine can confine a page's process, found out once by showing a page that needs it.
struct SandboxProbe {
    bool confined = false;
    std::string reason;
};

const SandboxProbe& Probe() {
    // The function runs at the first call and its result is kept, so the slow start of a helper is
    // paid for once.
    static const SandboxProbe probe = [] {
        SandboxProbe found;
        ErrorWatch log;
        const PageFolders folders(PLAIN_PAGE);
        // With the sandbox required, a machine that cannot confine the page reports a failure
        // instead of showing it.
        Page page({.helper = HelperWebViewFactory::DefaultHelper(),
                   .requireSandbox = true,
                   .firstPicture = PATIENT_FIRST_PICTURE});
        page.view.Load(folders.Url());
        // The result is not needed: a page that never appeared has a failure or is not confined,
        // and both are read next.
        page.Painted();
        found.confined = !page.failure && page.view.IsConfined();
        found.reason = page.failure ? page.failureText : "";
        if (std::filesystem::exists(CONTAINER_MARKER)) {
            found.reason += " (this machine has the container marker /.dockerenv, where the engine skips its sandbox; "
                            "tools/scripts/confined runs a command in a view without it)";
        }
        return found;
    }();
    return probe;
}

class HelperWebViewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(HelperWebViewFactory::DefaultHelper()))
            << "the page helper was built with these tests, but is not beside them";
        // Called before the warnings are taken, so that those of the probe exist by then and are
        // not counted against the test.
        Probe();
        m_log.TakeWarnings(); // those of the probe, when this test is the first to need it
        if (!Probe().confined) {
            // The features are the same either way; what differs is whether the page's process is confined.
            std::cout << "[ NOTE     ] the page runs unconfined in this test: " << Probe().reason << "\n";
        }
    }
    // Asks for confinement where the probe found it possible. Where it is not, the tests of the
    // other features can still run.
    HelperWebViewSettings Settings() const {
        // Only the test of the deadline itself keeps it short.
        return {.helper = HelperWebViewFactory::DefaultHelper(),
                .requireSandbox = Probe().confined,
                .firstPicture = PATIENT_FIRST_PICTURE};
    }

    ErrorWatch m_log;
};

TEST_F(HelperWebViewTest, PaintsThePageIntoTheGamesPixels) {
    const PageFolders folders(PLAIN_PAGE);
    Page page(Settings());
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.Painted());
    ASSERT_FALSE(page.failure) << page.failureText;
    // The first pictures may be the blank page from before the page's own style.
    ASSERT_TRUE(page.PollUntil([&] { return PixelAt(page.Picture().value(), {150, 60}).g == 0; }));
    const auto pixels = page.Picture().value();
    // Red, green, blue and alpha, in this order. Swapped red and blue would show here at once.
    EXPECT_EQ(PixelAt(pixels, {10, 10}), glm::u8vec4(0, 0, 255, 255));
    // The last pixel inside the box, whose 50 columns and 40 rows end at 49 and 39.
    EXPECT_EQ(PixelAt(pixels, {49, 39}), glm::u8vec4(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(pixels, {150, 60}), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(pixels, {10, 90}), glm::u8vec4(255, 0, 0, 255));
    std::cout << "[ MEASURED ] start of the helper to the page's first picture: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(page.view.TimeToFirstPicture().value()).count()
              << " ms\n";

    // Until the page has drawn at the new size, CopyFrame refuses that size, and the loop waits
    // for the first picture that fits.
    page.view.SetSize({120, 80});
    ASSERT_TRUE(page.PollUntil([&] {
        std::vector<std::uint8_t> pixels(120 * 80 * 4);
        return page.view.CopyFrame({120, 80}, pixels);
    }));
    EXPECT_FALSE(page.failure);
}

TEST_F(HelperWebViewTest, RunsAddedScriptsBeforeThePageAndEvaluatesInIt) {
    // The title is set while the head is read. It becomes "seen 41" only if the added script has
    // run by then, and "seen undefined" otherwise.
    const PageFolders folders(R"(<html><head><script>document.title = 'seen ' + window.added;</script></head></html>)");
    Page page(Settings());
    page.view.AddScript("window.added = 41;");
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.Painted());
    EXPECT_EQ(page.Evaluate("document.title"), "seen 41");
    EXPECT_EQ(page.Evaluate("window.added + 1"), "42");
    // Evaluate puts "error: " in front when the script did not run through, so a failing script is
    // not mistaken for a result.
    EXPECT_THAT(page.Evaluate("notDefinedAnywhere()"), testing::StartsWith("error: "));
}

TEST_F(HelperWebViewTest, DeliversThePagesMessagesOnTheirChannels) {
    const PageFolders folders(PLAIN_PAGE);
    Page page(Settings());
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.Painted());
    for (const char* path : {"close_ad", "skip_ad", "open_info", "cta_clicked"}) {
        // The answer to the script and the message it posts arrive separately, so Message polls on
        // for the message.
        page.Evaluate(std::string("window.webkit.messageHandlers.pathwarden.postMessage('") + path + "')");
        const auto message = page.Message(path);
        ASSERT_TRUE(message) << path;
        EXPECT_EQ(message->channel, WebViewChannel::PAGE) << path;
    }
    // The address inside the message is percent-encoded, so that its own question mark and slashes
    // are not read as part of the message.
    page.Evaluate("window.webkit.messageHandlers.mraid.postMessage('open?url=https%3A%2F%2Fstore.example%2Fa%3Fb')");
    auto open = page.Message("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->channel, WebViewChannel::MRAID);
    EXPECT_EQ(open->arguments["url"], "https://store.example/a?b");

    // The same, as a link that the page follows: it is a message, and the page stays.
    page.messages.clear();
    // Following a link of this scheme must give a message instead of leaving the page, which the
    // address read afterwards confirms.
    page.Evaluate("location.href = 'mraid://open?url=x'");
    open = page.Message("open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->channel, WebViewChannel::MRAID);
    // The page sees itself under a scheme of its own and not as a file, so it does not learn its
    // place on the disk.
    EXPECT_EQ(page.Evaluate("location.href"), "pwpage://page/index.html");
}

TEST_F(HelperWebViewTest, PassesPressesToThePage) {
    // The page answers with the point at which it felt the click, so the test covers both that the
    // press arrives and where.
    const PageFolders folders(R"(<html><body style="margin:0;height:100px"><script>
        document.addEventListener('click', e =>
            window.webkit.messageHandlers.pathwarden.postMessage('pressed?x=' + e.clientX + '&y=' + e.clientY));
        </script></body></html>)");
    Page page(Settings());
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.Painted());
    // A click arises from a press and a release at the same place; the move first brings the
    // pointer there, as a real one would.
    page.view.Pointer(WebViewPointer::MOVE, {30, 70});
    page.view.Pointer(WebViewPointer::DOWN, {30, 70});
    page.view.Pointer(WebViewPointer::UP, {30, 70});
    const auto pressed = page.Message("pressed");
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->arguments.at("x"), "30");
    EXPECT_EQ(pressed->arguments.at("y"), "70");
}

TEST_F(HelperWebViewTest, ServesNothingOutsideThePagesFolder) {
    // Number 0 is a file the page may read, and the rest try to leave its folder: by parent
    // folders, plain and encoded, by a link, by full addresses and paths, and by a name with a
    // null byte in it. The answers come back under their numbers.
    const PageFolders folders(R"(<html><body><script>
        const tries = ['inside.txt', '../outside/secret.txt', '%2e%2e/outside/secret.txt', '..%2foutside%2fsecret.txt',
                       'link.txt', 'pwpage://page/../../outside/secret.txt', 'file://{SECRET}', '{SECRET}',
                       'inside.txt%00.html'];
        Promise.all(tries.map(t => fetch(t).then(r => r.ok ? r.text() : 'refused').catch(() => 'refused')))
            .then(answers => window.webkit.messageHandlers.pathwarden.postMessage(
                'read?' + answers.map((a, i) => i + '=' + encodeURIComponent(a)).join('&')));
        </script></body></html>)");
    Page page(Settings());
    page.view.Load(folders.Url());
    const auto read = page.Message("read");
    ASSERT_TRUE(read) << page.failureText;
    // Proves that fetching works at all. Without it, a page that could read nothing would pass the
    // checks below.
    EXPECT_EQ(read->arguments.at("0"), "inside");
    for (const auto& [index, answer] : read->arguments) {
        if (index != "0") {
            EXPECT_EQ(answer, "refused") << "try " << index;
        }
    }
}

/// Counts the connections made to a port on the loopback address, until it is destroyed.
class LoopbackListener {
public:
    LoopbackListener() {
        m_socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, which asks the system for any free one. The number it chose is read
        // back after the socket has been bound.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(m_socket, 16);
        ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        // The system gives the port in network byte order.
        port = ntohs(address.sin_port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd wait{m_socket, POLLIN, 0};
                // Waits 20 milliseconds at most, so the loop looks at the stop flag again soon
                // after the destructor sets it. Accepting without this wait could block for good.
                if (::poll(&wait, 1, 20) > 0) {
                    const int client = ::accept(m_socket, nullptr, nullptr);
                    if (client >= 0) {
                        // Counted before the connection is closed again. The client gets no
                        // answer, so the page itself cannot tell such a contact from a refusal.
                        ++connections;
                        ::close(client);
                    }
                }
            }
        });
    }
    ~LoopbackListener() {
        // First the flag, then the join, and the socket is closed last, so the thread does not use
        // a closed socket.
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }

    // Set before the thread starts and not changed after it, so it needs no lock or atomic.
    int port = 0;
    std::atomic<int> connections = 0;

private:
    int m_socket = -1;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

TEST_F(HelperWebViewTest, KeepsThePageOffTheNetwork) {
    LoopbackListener listener;
    const std::string origin = "127.0.0.1:" + std::to_string(listener.port);
    // Tries a plain request, a web socket, an image and an encrypted request, and reports the four
    // outcomes in that order. Each is turned into a word, so one refusal does not end the others.
    const PageFolders folders(R"(<html><body><script>
        const origin = location.hash.slice(1);
        const settle = p => p.then(() => 'reached', () => 'refused');
        const socket = new Promise((done, fail) => {
            const s = new WebSocket('ws://' + origin + '/'); s.onopen = done; s.onerror = fail; });
        const picture = new Promise((done, fail) => {
            const i = new Image(); i.onload = done; i.onerror = fail; i.src = 'http://' + origin + '/a.png'; });
        Promise.all([settle(fetch('http://' + origin + '/')), settle(socket), settle(picture),
                     settle(fetch('https://' + origin + '/'))])
            .then(r => window.webkit.messageHandlers.pathwarden.postMessage('net?r=' + r.join(',')));
        </script></body></html>)");
    Page page(Settings());
    // The helper serves the page's path alone, so the port reaches the page through a script added before it.
    page.view.AddScript("history.replaceState(null, '', '#" + origin + "');");
    page.view.Load(folders.Url());
    const auto result = page.Message("net");
    ASSERT_TRUE(result) << page.failureText;
    EXPECT_EQ(result->arguments.at("r"), "refused,refused,refused,refused");
    // The view is closed before the count is read, so that the page has no further chance to
    // connect.
    page.view.Close();
    // The real proof. The listener drops its clients without an answer, so a page that did reach
    // it would have reported "refused" too.
    EXPECT_EQ(listener.connections, 0);
}

TEST_F(HelperWebViewTest, FailsAPageThatNeverPaints) {
    // The endless script stands in the head, so the body is never reached and nothing can be
    // drawn.
    const PageFolders folders(R"(<html><head><script>for (;;) {}</script></head><body>never</body></html>)");
    HelperWebViewSettings settings = Settings();
    // Shorter than the patient limit of the other tests, because here the deadline is meant to
    // pass.
    settings.firstPicture = 1500ms;
    Page page(settings);
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.PollUntil([&] { return page.failure.has_value(); }));
    EXPECT_EQ(page.failure, WebViewFailure::NO_PAINT);
    EXPECT_EQ(page.view.FrameNumber(), 0u);
    EXPECT_FALSE(page.Picture());
    EXPECT_EQ(page.view.HelperProcess(), -1); // the helper was stopped with it
    // One failure gives one warning, although the view was polled many times.
    EXPECT_EQ(m_log.TakeWarnings().size(), 1u);
}

TEST_F(HelperWebViewTest, FailsWhenThePagesProcessOrTheHelperDies) {
    // The first round kills the process of the page and the second the helper itself. Both must
    // look the same to the game.
    for (const bool helper : {false, true}) {
        const PageFolders folders(PLAIN_PAGE);
        Page page(Settings());
        page.view.Load(folders.Url());
        ASSERT_TRUE(page.Painted()) << helper;
        ASSERT_FALSE(page.failure) << page.failureText << ", " << helper;
        // The process number is optional and is read through the pointer below, so it has to be
        // there.
        ASSERT_TRUE(page.view.PageProcess()) << helper;
        ASSERT_EQ(::kill(helper ? page.view.HelperProcess() : *page.view.PageProcess(), SIGKILL), 0);
        ASSERT_TRUE(page.PollUntil([&] { return page.failure.has_value(); })) << helper;
        EXPECT_EQ(page.failure, WebViewFailure::CRASHED) << helper;
        // The last picture is withdrawn on a crash, so the game does not go on showing a dead
        // page.
        EXPECT_FALSE(page.Picture());
        std::optional<bool> evaluated;
        // After a failure the callback is answered within the call, with no poll between, so a
        // caller does not wait for an answer that cannot come.
        page.view.Evaluate("1", [&](bool ran, const std::string&) { evaluated = ran; });
        EXPECT_EQ(evaluated, false);
    }
    m_log.TakeWarnings();
}

TEST_F(HelperWebViewTest, PacesThePageToTheGamesFrames) {
    // The background changes at each animation frame, so the page always has something new to draw
    // and only the pacing can hold it back.
    const PageFolders folders(R"(<html><body><script>
        let n = 0; const step = () => { document.body.style.background = (n++ % 2) ? '#000' : '#fff';
        requestAnimationFrame(step); }; step();</script></body></html>)");
    Page page(Settings());
    page.view.Load(folders.Url());
    ASSERT_TRUE(page.Painted());
    // However long a frame of the game lasts, the page draws at most one picture in it.
    std::uint64_t last = page.view.FrameNumber();
    int pictures = 0;
    // Ends at ten pictures. The 2000 frames are a limit for a page that stopped drawing, at about
    // 31 seconds of sleep in all.
    for (int frame = 0; frame < 2000 && pictures < 10; ++frame) {
        // Long and short frames take turns. In 30 milliseconds a page that ran freely at 60
        // pictures a second would often draw two.
        std::this_thread::sleep_for(frame % 2 ? 1ms : 30ms);
        page.view.Poll();
        EXPECT_LE(page.view.FrameNumber() - last, 1u);
        pictures += static_cast<int>(page.view.FrameNumber() - last);
        last = page.view.FrameNumber();
    }
    // Each frame adds one picture at most, so the loop cannot overshoot, and a smaller number
    // means that the page stalled.
    EXPECT_EQ(pictures, 10);
}

TEST_F(HelperWebViewTest, HandsNetworkLinksToTheSystemAndRefusesOtherAddresses) {
    Page store(Settings());
    // A network address is not shown in the view. It goes to the link opener, the view asks to be
    // closed, no failure is reported and no helper is left running.
    store.view.Load("https://store.example/app");
    store.view.Poll();
    EXPECT_EQ(store.links.opened, std::vector<std::string>{"https://store.example/app"});
    EXPECT_EQ(store.closings, 1);
    EXPECT_FALSE(store.failure);
    EXPECT_EQ(store.view.HelperProcess(), -1);

    // Another scheme, a script as an address and a file that does not exist are all refused, and
    // the refusal is there after one poll.
    for (const char* address : {"ftp://a/b", "javascript:alert(1)", "file:///no/such/page.html"}) {
        Page page(Settings());
        page.view.Load(address);
        page.view.Poll();
        EXPECT_EQ(page.failure, WebViewFailure::REFUSED) << address;
    }
    m_log.TakeWarnings();
}

TEST_F(HelperWebViewTest, DrawsIntoAPanelOnTheCanvasAndTakesItsPresses) {
    const PageFolders folders(R"(<html><body style="margin:0;background:#00ff00;height:100px"><script>
        document.addEventListener('click', e =>
            window.webkit.messageHandlers.pathwarden.postMessage('pressed?x=' + e.clientX + '&y=' + e.clientY));
        </script></body></html>)");
    // The height of 1920 is used below to work out the tap, so the two must be changed together.
    Display::Resize({1080, 1920});
    TestWorld world;
    FakeUrlOpener links;
    HelperWebViewFactory views(Settings(), links);
    // The factory is put in place before the canvas is built, so that the panel gets its view from
    // it.
    world.Phone().UseWebViews(views);
    world.Phone().Launch();
    const Ref<SceneObject> canvas =
        world.Build(R"({"Canvas": {}, "children": [{"name": "Page", "WebViewPanel": {}}]})");
    const Ref<WebViewPanel> panel = canvas->Find("Page")->GetComponent<WebViewPanel>();
    std::vector<WebViewMessage> messages;
    panel->events.message = [&](const WebViewMessage& message) { messages.push_back(message); };
    // Puts the panel 40 pixels from the left and 60 from the top, as the tap below assumes, at the
    // size of a page.
    panel->SetFrame({40, 60}, PAGE_SIZE);
    panel->Load(folders.Url());
    panel->Show();
    const auto realFrames = [&](const std::function<bool()>& condition) {
        return world.StepUntil(
            [&] {
                // The steps of the world take hardly any real time, while the helper needs some to
                // draw. The sleep ties the two together.
                std::this_thread::sleep_for(4ms);
                return condition();
            },
            7500);
    };
    ASSERT_TRUE(realFrames([&] {
        const Texture* picture = panel->GetTexture();
        // The first pictures may be the blank page from before the page's own style.
        return picture && picture->Pixels()[0] == 0 && picture->Pixels()[1] == 255;
    }));
    // Only a view of the texture's pixels. The checks come right after it, before another step
    // could draw a new picture.
    const std::span<const std::uint8_t> pixels = panel->GetTexture()->Pixels();
    const auto pixel = [&](std::size_t x, std::size_t y) {
        const std::size_t at = (y * PAGE_SIZE.x + x) * 4;
        return glm::u8vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]);
    };
    EXPECT_EQ(pixel(0, 0), glm::u8vec4(0, 255, 0, 255));
    // The last pixel of the panel, so the page fills it up to the opposite corner.
    EXPECT_EQ(pixel(199, 99), glm::u8vec4(0, 255, 0, 255));

    // A tap 25 pixels right of the panel's left edge and 30 below its top.
    world.Tap({40 + 25.5f, 1920 - 60 - 30.5f});
    ASSERT_TRUE(realFrames([&] { return !messages.empty(); }));
    EXPECT_EQ(messages[0].path, "pressed");
    // The tap lies at x 65.5 and, counted from the bottom, at y 1829.5. Less the panel's 40 that
    // is 25.5 across, and 1920 - 1829.5 - 60 = 30.5 down, which the page reports as 25 and 30.
    EXPECT_EQ(messages[0].arguments.at("x"), "25");
    EXPECT_EQ(messages[0].arguments.at("y"), "30");
}

// A page that asks for a sandbox is confined or not shown at all, never shown unconfined. Which of the two a machine
// gets is up to the engine, which leaves its sandbox off wherever the container marker is: there the page must be
// refused. `tools/scripts/confined` runs these tests where the marker is missing, and CI runs them both ways.
TEST(HelperWebViewSandbox, ConfinesThePageOrShowsNone) {
    ErrorWatch log;
    const PageFolders folders(PLAIN_PAGE);
    // requireSandbox is not named, so the test also covers its default: it has to insist on a
    // sandbox.
    Page page({.helper = HelperWebViewFactory::DefaultHelper(), .firstPicture = PATIENT_FIRST_PICTURE});
    page.view.Load(folders.Url());
    // Holds for a page that was drawn and for one that was refused; the branches below tell them
    // apart.
    ASSERT_TRUE(page.Painted());
    if (page.failure) {
        EXPECT_EQ(page.failure, WebViewFailure::NO_SANDBOX) << page.failureText;
        // Refusing must come before anything is drawn or finished. A page shown for a moment and
        // then stopped would have run unconfined.
        EXPECT_EQ(page.view.FrameNumber(), 0u);
        EXPECT_TRUE(page.finished.empty());
        std::cout << "[ NOTE     ] the page was refused: " << page.failureText << "\n";
    } else {
        EXPECT_TRUE(page.view.IsConfined());
    }
    if (std::filesystem::exists(CONTAINER_MARKER)) {
        EXPECT_EQ(page.failure, WebViewFailure::NO_SANDBOX) << "the engine has no sandbox beside the container marker";
    }
}

#endif

TEST(HelperWebViewMissing, FailsEveryPageAsAMissingWebView) {
    ErrorWatch log;
    const PageFolders folders(PLAIN_PAGE);
    // A path at which no program exists, so this test needs neither the web engine nor a helper
    // that was built.
    Page page({.helper = "/nonexistent/pathwarden-webhelper"});
    std::optional<bool> evaluated;
    page.view.Evaluate("1", [&](bool ran, const std::string&) { evaluated = ran; });
    // Even before a page is loaded, the callback is answered at once and with false.
    EXPECT_EQ(evaluated, false);
    page.view.Load(folders.Url());
    page.view.Poll();
    EXPECT_EQ(page.failure, WebViewFailure::UNAVAILABLE);
    // Polling after the failure must bring neither messages nor a finished page.
    page.view.Poll();
    EXPECT_EQ(page.messages.size() + page.finished.size(), 0u);

    MissingWebViewFactory none("no web view");
    const auto view = none.Create(PAGE_SIZE);
    std::optional<WebViewFailure> failure;
    // Set before Load, so that the failure is heard whether it is reported in Load or in the poll
    // after it.
    view->events.failed = [&](WebViewFailure kind, const std::string&) { failure = kind; };
    view->Load(folders.Url());
    view->Poll();
    EXPECT_EQ(failure, WebViewFailure::UNAVAILABLE);
}

TEST(WebViewMessage, ReadsPathsAndArguments) {
    // The arguments are split at "&" before they are decoded, so the %26 in the first one becomes
    // part of its value, "a b&c". A key without "=" gets an empty value, an empty key is kept, and
    // a plus sign means a space.
    const auto open = WebViewMessage::Parse(WebViewChannel::MRAID, "mraid://open/?url=a%20b%26c&flag&=x&n=1+2");
    EXPECT_EQ(open.channel, WebViewChannel::MRAID);
    EXPECT_EQ(open.path, "open");
    EXPECT_EQ(open.arguments,
              (std::map<std::string, std::string>{{"url", "a b&c"}, {"flag", ""}, {"", "x"}, {"n", "1 2"}}));
    EXPECT_EQ(WebViewMessage::Parse(WebViewChannel::PAGE, "close_ad").path, "close_ad");
    // An escape that is not two hexadecimal digits, here %zz and the cut-off %4, stays as it is
    // instead of being dropped or failing the message.
    EXPECT_EQ(WebViewMessage::Parse(WebViewChannel::PAGE, "a%zz%4").path, "a%zz%4");
}

} // namespace
} // namespace pw
