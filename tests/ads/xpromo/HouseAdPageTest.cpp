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

/// Reloads itself once, then leaves through the bridge.
constexpr std::string_view PAGE = R"(<!doctype html><html><body style="background:#08f">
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
    HouseAdPageTest() { backend.SetFile("ads/page.html", std::string(PAGE)); }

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

TEST_F(HouseAdPageTest, ARealPageThatLoadsTwiceGetsOneCoverAndEndsThroughItsBridge) {
    if (!std::filesystem::exists(HelperWebViewFactory::DefaultHelper())) {
        GTEST_SKIP() << "the page helper is not built here (the web engine's packages are missing)";
    }
    // Whether the page's process is confined is the web view's own test; here it is the stage that is tried.
    HelperWebViewFactory views({.helper = HelperWebViewFactory::DefaultHelper(), .requireSandbox = false},
                               phone.urlOpener);
    phone.UseWebViews(views);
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

} // namespace pw
