#pragma once

#include "ads/xpromo/display/XPromoState.h"
#include "platform/WebView.h"

#include <string_view>

namespace pw {

class TouchCounterRecorder;
class WebViewPanel;

/// A web page from the cache with its own controls, driven through the kit's bridge scripts. Its presses stay with
/// the page, so its reports carry an empty heat map.
class XPromoHTMLState : public XPromoState {
public:
    using XPromoState::XPromoState;
    ~XPromoHTMLState() override;

    /// A text as a script's string literal, quotes included, so that no id can end the string it is pasted into.
    static std::string ScriptString(std::string_view text);

    void OnStart() override;
    void OnExit() override;
    void OnSkipped() override;
    void OnUrlOpened(const std::string& url, bool isInfo) override;

    WebViewPanel* Page() const { return m_webView.Get(); }
    /// The one store view that a call to action made, if any.
    WebViewPanel* StoreView() const { return m_storeView.Get(); }
    int CoverCount() const { return m_coversBuilt; }

private:
    void PreloadWebView();
    void OnPageStarted(const std::string& url);
    void OnPageFinished(const std::string& url);
    void OnMessage(const WebViewMessage& message);
    void OnFailed(WebViewFailure failure, const std::string& reason);
    void BuildControls();
    void Evaluate(const std::string& script) const;
    void StartWebView();
    void Teardown();
    void CreateStoreView(const std::string& url);
    void DestroyStoreView();

    Ref<WebViewPanel> m_webView;
    Ref<SceneObject> m_webViewGameObject;
    Ref<TouchCounterRecorder> m_touchCounter;
    Ref<SceneObject> m_background;
    Ref<WebViewPanel> m_storeView;
    bool m_hasLoaded = false;
    /// The bridge and the cover are made once a stage, however often the page loads.
    bool m_controlsBuilt = false;
    bool m_showDebugIDs = false;
    int m_coversBuilt = 0;
};

} // namespace pw
