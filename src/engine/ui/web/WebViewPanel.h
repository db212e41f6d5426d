#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/pointer/PointerHandlers.h"
#include "platform/WebView.h"

#include <memory>
#include <optional>

namespace pw {

class Text;

/// Where a showing page comes in from, or a hiding one goes.
enum class WebViewEdge { NONE, TOP, BOTTOM, LEFT, RIGHT };

/// Draws a web page on a canvas and passes it the presses that land on it. Its object should lie directly under a
/// canvas that covers the screen: its frame is given in screen pixels from the top left, as the page's own are. The
/// page is made on first use, loads off screen, and is drawn only once it is shown.
class WebViewPanel : public RawImage, public IPointerHandler, public IDragHandler {
public:
    static void Describe(Fields<WebViewPanel>& fields);

    /// The page itself. Its events are the panel's: subscribe to `events` instead.
    WebView& View();
    /// Also sizes the page, one pixel to a pixel.
    void SetFrame(glm::ivec2 position, glm::ivec2 size);
    /// Places the panel again where its frame says, as after the screen has changed.
    void UpdateFrame();
    void Load(const std::string& url);

    /// Fades it in over the seconds, coming from the edge unless that is NONE. The callback follows the transition.
    void Show(bool fade = false, WebViewEdge edge = WebViewEdge::NONE, float seconds = 0, Callback<> done = {});
    void Hide(bool fade = false, WebViewEdge edge = WebViewEdge::NONE, float seconds = 0, Callback<> done = {});
    bool IsShown() const { return m_shown; }

    /// A spinner with this text over the panel while a page is loading and has drawn nothing yet.
    void SetSpinner(bool shown, std::string text = {});
    /// A bar along the top with back, forward and done; done asks to close, as a page may.
    void SetToolbar(bool shown);
    /// Whether the back key takes the page back, and a swipe across it takes it back or forward.
    void SetBackButton(bool enabled) { m_backButton = enabled; }
    void SetBackGestures(bool enabled) { m_backGestures = enabled; }
    /// While the panel is shown with this on, the game's time stands still; it runs on again once the panel is hidden,
    /// destroyed or the switch is turned off.
    void SetEnginePause(bool paused);
    bool IsPausingEngine() const { return m_pausedScale.has_value(); }

    /// Those of the page. A close that is allowed hides the panel and ends the page.
    WebViewEvents events;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnDestroy() override;
    void OnUpdate() override;

    void Connect();
    void RequestClose();
    void Navigate(int steps);
    glm::ivec2 PagePixel(Vec2 screen) const;
    void Place(Vec2 offset);
    void SetTransition(bool fade, WebViewEdge edge, float seconds, bool showing, Callback<> done);
    void StepTransition(float delta);
    void RefreshPause();
    void RefreshSpinner();

    std::unique_ptr<WebView> m_view;
    std::shared_ptr<Texture> m_picture;
    glm::ivec2 m_framePosition{0};
    glm::ivec2 m_frameSize{0};
    std::uint64_t m_shownFrame = 0;
    bool m_shown = false;
    bool m_loading = false;
    bool m_backButton = true;
    bool m_backGestures = true;
    bool m_enginePause = false;
    std::optional<float> m_pausedScale;

    struct Transition {
        bool showing = true;
        bool fade = false;
        WebViewEdge edge = WebViewEdge::NONE;
        float seconds = 0;
        float elapsed = 0;
        Callback<> done;
    };
    std::optional<Transition> m_transition;

    bool m_spinnerShown = false;
    std::string m_spinnerText;
    Ref<SceneObject> m_spinner;
    Ref<SceneObject> m_toolbar;
};

} // namespace pw
