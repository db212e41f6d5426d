#include "ads/xpromo/HouseAdsFixture.h"
#include "ads/xpromo/display/XPromoHTMLState.h"
#include "desktop/web/HelperWebView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/web/WebViewPanel.h"

#include <gmock/gmock.h>
#include <thread>

namespace pw {

using testing::ElementsAre;

namespace {

/// Leaves through the bridge as soon as it has loaded.
constexpr std::string_view PLAIN_PAGE = R"(<!doctype html><html><body style="background:#08f">
<script>
window.addEventListener('load', function () { setTimeout(function () { window.app.close(); }, 100); });
</script></body></html>)";

} // namespace

TEST(XPromoHTMLState, PutsTextIntoScriptsAsStringLiteralsThatNothingCanEnd) {
    for (const auto& [text, literal] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"plain-id", "'plain-id'"},
             {"a'); close_ad('", "'a\\'); close_ad(\\''"},
             {"back\\slash", "'back\\\\slash'"},
             {"</script><b>", "'\\x3c/script>\\x3cb>'"},
             {"line\nbreak\u2028", "'line\\nbreak\\u2028'"},
             {"say \"hi\"", "'say \\\"hi\\\"'"}}) {
        EXPECT_EQ(XPromoHTMLState::ScriptString(text), literal) << text;
    }
}

struct HouseAdPageTest : HouseAdsFixture {
    HouseAdPageTest() { backend.SetFile("ads/page.html", std::string(PLAIN_PAGE)); }

    void ServePage() {
        Serve("[" + Creative("c1", "int", R"([{"url": "ads/page.html", "asset_type": "html5", "timers": []}])") + "]",
              "[" + Campaign("g1", "c1", "ml", 0.02f) + "]");
    }

    XPromoHTMLState* Stage() const {
        const auto* running = Manager().RunningDisplay();
        const auto* machine = running ? running->StateMachine() : nullptr;
        return machine ? dynamic_cast<XPromoHTMLState*>(machine->CurrentState()) : nullptr;
    }
};

TEST_F(HouseAdPageTest, WithoutAWebViewThePageFailsAndTheGameGoesOn) {
    ServePage();
    LaunchWithHouseAds();
    LoadProvider(AdFormat::INTERSTITIAL, 0.01);
    AskForInterstitial();
    Run(0.5f);
    EXPECT_THAT(heard, ElementsAre("started", "done", "failed"));
}

/// Writes down what the stage asks of its view, in order, and answers nothing.
class RecordingWebView final : public WebView {
public:
    explicit RecordingWebView(std::vector<std::string>& calls) : m_calls(calls) {}
    void SetSize(glm::ivec2 size) override { m_size = size; }
    void Load(const std::string& /*url*/) override { m_calls.emplace_back("load"); }
    void AddScript(const std::string& source) override {
        m_calls.push_back(source.find("mraidbridge") != std::string::npos ? "rich-media script" : "bridge script");
    }
    void Evaluate(const std::string& /*source*/, Callback<bool, const std::string&> /*done*/) override {}
    void Pointer(WebViewPointer /*kind*/, glm::ivec2 /*position*/) override {}
    void Poll() override {}
    void Close() override {}
    bool CopyFrame(glm::ivec2 /*size*/, std::span<std::uint8_t> /*rgba*/) const override { return false; }

private:
    std::vector<std::string>& m_calls;
};

struct RecordingWebViews final : WebViewFactory {
    std::unique_ptr<WebView> Create(glm::ivec2 size) override {
        auto view = std::make_unique<RecordingWebView>(calls);
        view->SetSize(size);
        return view;
    }
    std::vector<std::string> calls;
};

// A page that never loads again must still have both scripts from its start, however soon its document is made.
TEST_F(HouseAdPageTest, AddsBothScriptsBeforeThePageLoads) {
    RecordingWebViews views;
    phone.UseWebViews(views);
    ServePage();
    LaunchAndAskForInterstitial();
    ASSERT_TRUE(Stage());
    EXPECT_THAT(views.calls, ElementsAre("rich-media script", "bridge script", "load"));
}

// The real page helper is built only where the web engine's packages are.
#if PW_TESTS_WEB_HELPER

namespace {

/// Reloads itself once, then leaves through the bridge.
constexpr std::string_view RELOADING_PAGE = R"(<!doctype html><html><body style="background:#08f">
<script>
window.addEventListener('load', function () {
    if (!sessionStorage.getItem('again')) {
        sessionStorage.setItem('again', '1');
        location.reload();
        return;
    }
    setTimeout(function () { window.app.close(); }, 100);
});
</script></body></html>)";

} // namespace

struct RealPage {
    std::string_view name;
    std::string_view page;

    friend void PrintTo(const RealPage& page, std::ostream* out) { *out << page.name; }
};

class HouseAdRealPageTest : public HouseAdPageTest, public testing::WithParamInterface<RealPage> {};

// A page that loads once has the bridge from its start, and one that loads again keeps a single cover.
TEST_P(HouseAdRealPageTest, GetsOneCoverAndEndsThroughItsBridge) {
    ASSERT_TRUE(std::filesystem::exists(HelperWebViewFactory::DefaultHelper()))
        << "the page helper was built with these tests, but is not beside them";
    // Whether the page's process is confined is the web view's own test; here it is the stage that is tried.
    HelperWebViewFactory views({.helper = HelperWebViewFactory::DefaultHelper(), .requireSandbox = false},
                               phone.urlOpener);
    phone.UseWebViews(views);
    backend.SetFile("ads/page.html", std::string(GetParam().page));
    ServePage();
    LaunchAndAskForInterstitial();
    ASSERT_TRUE(Stage());
    int covers = 0;
    for (int frame = 0; frame < 1800 && !heard.empty() && heard.back() == "started"; ++frame) {
        if (const XPromoHTMLState* stage = Stage()) {
            covers = std::max(covers, stage->CoverCount());
        }
        bench->world.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THAT(heard, ElementsAre("started", "done", "shown"));
    EXPECT_EQ(covers, 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, HouseAdRealPageTest,
                         testing::Values(RealPage{"LoadsOnce", PLAIN_PAGE}, RealPage{"LoadsTwice", RELOADING_PAGE}),
                         [](const testing::TestParamInfo<RealPage>& info) { return std::string(info.param.name); });

#endif

} // namespace pw
