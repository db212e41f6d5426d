/*
 * Shows one stage of a house advert as a cached page in a web view. Starting the stage creates the
 * view, adds the scripts and loads the page; the first finished load then sets up the controls by
 * script calls, and the page answers with messages that OnMessage turns into exit, skip, policy or
 * store. Opening a link stops the timers, and StartWebView, run by the destroyed-view event,
 * starts them again. Exit, skip, failure and destruction go through Teardown, which clears the
 * view reference that the callbacks check.
 */
#include "ads/xpromo/display/XPromoHTMLState.h"

#include "ads/xpromo/XPromoEvents.h"
#include "ads/xpromo/controls/DurationTimer.h"
#include "base/Log.h"
#include "core/Ruzevore.h"
#include "engine/input/Display.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/web/WebViewPanel.h"
#include "kit/touch/TouchCounterRecorder.h"

#include <fmt/format.h>

namespace pw {
namespace {

constexpr std::string_view BRIDGE_SCRIPT = "Web/BrelvoHTMLInject";
constexpr std::string_view MRAID_SCRIPT = "Web/mraid";
constexpr std::string_view HOST_TYPE = "pathwarden";

} // namespace

XPromoHTMLState::~XPromoHTMLState() {
    Teardown();
    DestroyStoreView();
}

// Builds a single-quoted script literal, quotes included, which can be pasted into a call as it
// stands: the text it's <b becomes 'it\'s \x3cb'. Escaping the less-than sign keeps a closing
// script tag in the text from being read as markup.
std::string XPromoHTMLState::ScriptString(std::string_view text) {
    std::string literal = "'";
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and up, fail the control-character test
    // below and pass through unchanged. As signed values they would be negative and be escaped one
    // by one.
    for (const unsigned char c : text) {
        switch (c) {
        case '\\': literal += "\\\\"; break;
        case '\'': literal += "\\'"; break;
        case '"': literal += "\\\""; break;
        case '\n': literal += "\\n"; break;
        case '\r': literal += "\\r"; break;
        case '<': literal += "\\x3c"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                literal += fmt::format("\\x{:02x}", c);
            } else {
                literal += static_cast<char>(c);
            }
        }
    }
    // The two line separators of scripts end a literal in older engines.
    for (const std::string_view separator : {"\u2028", "\u2029"}) {
        for (std::size_t at = literal.find(separator); at != std::string::npos; at = literal.find(separator, at)) {
            // The search resumes at the same place, which is enough to end: the escape written
            // there is plain ASCII and cannot match the separator again.
            literal.replace(at, separator.size(), separator == "\u2028" ? "\\u2028" : "\\u2029");
        }
    }
    return literal + "'";
}

void XPromoHTMLState::OnStart() {
    XPromoState::OnStart();
    PreloadWebView();
    XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Add(this, &XPromoHTMLState::StartWebView);
}

void XPromoHTMLState::PreloadWebView() {
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    m_webViewGameObject = SceneObject::Create("Web Page GB", canvas ? &canvas->Object() : nullptr);
    m_webView = m_webViewGameObject->AddComponent<WebViewPanel>();
    m_webView->SetSpinner(true);
    m_webView->SetBackGestures(false);
    m_webView->SetBackButton(false);
    m_webView->SetFrame({0, 0}, glm::ivec2(Display::Size()));
    m_touchCounter = m_webViewGameObject->AddComponent<TouchCounterRecorder>();
    m_touchCounter->StartHeatMap(true);
    // The handlers go in before the load, so the start, the end or a failure of the first page
    // cannot be missed. The message handler waits for OnPageFinished.
    m_webView->events.pageStarted = {this, &XPromoHTMLState::OnPageStarted};
    m_webView->events.pageFinished = {this, &XPromoHTMLState::OnPageFinished};
    m_webView->events.failed = {this, &XPromoHTMLState::OnFailed};
    // A view runs the scripts added to it at the start of each page that loads afterwards, so they go in before the
    // first load: added once that page has started, they would reach only the pages after it, and a page that never
    // loads again would have no bridge, no controls and no way out.
    for (const std::string_view script : {MRAID_SCRIPT, BRIDGE_SCRIPT}) {
        if (const std::optional<std::string> source = Resources::Read(script, ".js")) {
            m_webView->View().AddScript(*source);
        } else {
            Log::Error("the page script {} is missing", script);
        }
    }
    const std::optional<std::filesystem::path> file = Ruzevore::Core()->GetCachedResource(m_url);
    // The view is given the cached file, not m_url itself; when the cache has no file for it, the
    // address is an empty string.
    m_webView->Load(file ? "file://" + file->string() : std::string());
    m_webView->Show(true, WebViewEdge::BOTTOM, 0.1f);
}

void XPromoHTMLState::OnPageStarted(const std::string& /*url*/) {
    // Teardown clears the reference, so a callback that arrives after it is ignored.
    if (m_webView) {
        m_hasLoaded = true; // the page has started with the scripts in it
    }
}

void XPromoHTMLState::OnPageFinished(const std::string& /*url*/) {
    if (!m_webView) {
        return;
    }
    if (m_hasLoaded && !m_controlsBuilt) {
        // Once a stage: a page that loads again must not answer each message twice, nor get a second cover.
        m_controlsBuilt = true;
        // Attached together with the controls, so messages that the page sends before its first
        // finished load are not handled by this stage.
        m_webView->events.message = {this, &XPromoHTMLState::OnMessage};
        BuildControls();
        // An app object that the page already has is kept and just gains the type. The doubled
        // braces are the formatter's escape and come out as single ones.
        Evaluate(fmt::format("window.app = window.app || {{}}; window.app.type = {};", ScriptString(HOST_TYPE)));
        // The order matters: state, placement and visibility are set before the change events
        // announce them, and ready comes last, because an MRAID advert waits for that event before
        // it uses the interface.
        for (const char* line :
             {"window.mraidbridge.setState(mraid.STATES.DEFAULT);",
              "window.mraidbridge.setPlacementType(mraid.INTERSTITIAL);", "window.mraidbridge.setIsViewable(true);",
              "window.mraidbridge.notifyStateChangeEvent();", "window.mraidbridge.notifyViewableChangeEvent();",
              "window.mraidbridge.fireReadyEvent();"}) {
            Evaluate(line);
        }
    }
    // Outside the block above, so a page that loads again sets the pause again, although its
    // controls are not rebuilt.
    m_webView->SetEnginePause(true);
}

void XPromoHTMLState::BuildControls() {
    ++m_coversBuilt;
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    m_background = SceneObject::Create("Background", canvas ? &canvas->Object() : nullptr);
    const Ref<RectTransform> rect = m_background->AddComponent<RectTransform>();
    rect->SetAnchor(Anchor::STRETCH);
    rect->SetMargin(Vec4(0, -1000, 0, -1000));
    m_background->AddComponent<Image>()->SetColor(Color(0, 0, 0, 1));
    m_background->SetSiblingIndex(m_webViewGameObject->SiblingIndex());
    m_webView->UpdateFrame();
    // Total and remaining time get the same value before the count starts, so it begins full: 5
    // sends setTimeInitial(5) and setCloseTimeRemaining(5). With zero, none of the close calls are
    // sent. The skip timer follows the same pattern.
    if (m_closeButtonTimer > 0) {
        Evaluate(fmt::format("setTimeInitial({});", m_closeButtonTimer));
        Evaluate(fmt::format("setCloseTimeRemaining({});", m_closeButtonTimer));
        Evaluate("startCloseTimer();");
        Evaluate("initCloseTimer();");
    }
    if (m_skipButtonTimer > 0) {
        Evaluate(fmt::format("setSkipTimeInitial({});", m_skipButtonTimer));
        Evaluate(fmt::format("setSkipTimeRemaining({});", m_skipButtonTimer));
        Evaluate("startSkipTimer();");
        Evaluate("initSkipTimer();");
    }
    // A stage that brings its own call to action must not get a second button from the script.
    if (!m_hasCTA) {
        Evaluate("initCTAButton();");
    }
    if (m_showDebugIDs) {
        // Ids come from the back-end, so they go in as string literals that nothing in them can end.
        Evaluate(fmt::format("setCampaignID({});", ScriptString("CampaignID: " + m_campaignID)));
        Evaluate(fmt::format("setCreativeID({});", ScriptString("CreativeID: " + m_creativeID)));
        Evaluate("initDebugIDs();");
    }
    Evaluate("initInfoButton();");
    // With no duration there is no clock to end the stage, and it waits for the page's messages.
    if (m_duration > 0) {
        CreateDurationCounter();
    }
}

void XPromoHTMLState::Evaluate(const std::string& script) const {
    // Does nothing once Teardown has cleared the view, so callers need no check of their own.
    if (m_webView) {
        m_webView->View().Evaluate(script);
    }
}

void XPromoHTMLState::OnMessage(const WebViewMessage& message) {
    // The MRAID channel is settled first and returns whatever its path, so a path such as close_ad
    // counts just on the other channel. Unknown paths are ignored on both.
    if (message.channel == WebViewChannel::MRAID) {
        if (message.path == "open") {
            // The address is the stage's own m_click_url, so nothing in the message decides where
            // the click leads.
            OnUrlOpened(m_click_url, false);
        }
        return;
    }
    if (message.path == "close_ad") {
        OnExit();
    } else if (message.path == "skip_ad") {
        OnSkipped();
    } else if (message.path == "open_info") {
        GoToPrivateURL();
    } else if (message.path == "cta_clicked") {
        OnUrlOpened(m_click_url, false);
    }
}

void XPromoHTMLState::OnFailed(WebViewFailure /*failure*/, const std::string& reason) {
    Log::Warning("the house advert's page failed: {}", reason);
    // The page and its cover come down before the failure is passed on, so they are not left on
    // screen while it is handled.
    Teardown();
    Fail();
}

void XPromoHTMLState::OnUrlOpened(const std::string& url, bool isInfo) {
    if (!isInfo) {
        // The click is reported before the store opens. Without a delegate it goes unreported, but
        // the store view still opens.
        if (m_delegate) {
            m_delegate->OnUrlOpened(m_appAdData);
        }
        CreateStoreView(url);
    } else {
        XPromoState::OnUrlOpened(url, isInfo);
    }
    // Reached for a store link and a policy link alike: neither the page's timers nor the duration
    // clock should run down while the player is away from the advert. StartWebView undoes all
    // three.
    Evaluate("stopTimer();");
    Evaluate("stopSkipTimer();");
    PauseDurationTimer(true);
}

void XPromoHTMLState::CreateStoreView(const std::string& url) {
    // One store view at a time: a second call to action replaces the first.
    DestroyStoreView();
    const Ref<Canvas> canvas = Ruzevore::Core()->GetCanvas();
    const Ref<SceneObject> holder = SceneObject::Create("Store View", canvas ? &canvas->Object() : nullptr);
    m_storeView = holder->AddComponent<WebViewPanel>();
    m_storeView->SetSpinner(true, "Loading Store");
    const glm::ivec2 screen(Display::Size());
    // Integer division: on a screen of 1170 by 800 the frame is 292 by 200.
    m_storeView->SetFrame({100, 100}, screen / 4);
    // Both handlers are set before the load, because a link that leaves for the browser can make
    // the view ask to close straight away. This one checks the reference, which DestroyStoreView
    // may have cleared by the time the page finishes.
    m_storeView->events.pageFinished = {this, [this](const std::string&) {
                                            if (m_storeView) {
                                                m_storeView->SetToolbar(true);
                                            }
                                        }};
    m_storeView->events.closing = {this, [this](bool& allow) {
                                       allow = true;
                                       DestroyWebView();
                                   }};
    m_onURLOpened = true;
    // An http or https link leaves for the system's browser, and the view then asks to close.
    m_storeView->Load(url);
}

void XPromoHTMLState::DestroyStoreView() {
    if (m_storeView) {
        m_storeView->Object().Destroy();
        // Cleared along with the object, so a repeated call, as from Teardown and then the
        // destructor, finds nothing to destroy.
        m_storeView = nullptr;
    }
}

void XPromoHTMLState::StartWebView() {
    DestroyStoreView();
    // The store view is removed in any case, but without a page there is nothing to resume.
    if (!m_webView) {
        return;
    }
    m_webView->Show();
    Evaluate("startSkipTimer();");
    Evaluate("startCloseTimer();");
    if (m_touchCounter) {
        m_touchCounter->ResetHeatMap();
    }
    PauseDurationTimer(false);
    m_webView->UpdateFrame();
    m_webView->View().AddScript("document.getElementById('vid')?.play();");
    m_webView->SetEnginePause(true);
}

void XPromoHTMLState::Teardown() {
    // Cleared first, so that a page callback or an Evaluate during the steps below sees no view.
    // The component itself goes with its scene object. The other references are cleared as they
    // are destroyed, which lets the destructor run this again after an exit, a skip or a failure.
    m_webView = nullptr;
    DestroyStoreView();
    // Pairs with the Add in OnStart; left in place, the event would still call a stage that has
    // ended.
    XPromoDisplayDriverEvents::OnDestroyedWebViewURLEvent.Remove(this, &XPromoHTMLState::StartWebView);
    if (m_webViewGameObject) {
        m_webViewGameObject->Destroy();
        m_webViewGameObject = nullptr;
    }
    if (m_background) {
        m_background->Destroy();
        m_background = nullptr;
    }
}

void XPromoHTMLState::OnExit() {
    // As with a skip, the stage's objects are gone before the base class handles the exit, so that
    // code must not count on the page.
    Teardown();
    XPromoState::OnExit();
}

void XPromoHTMLState::OnSkipped() {
    Teardown();
    XPromoState::OnSkipped();
}

} // namespace pw
