/*
 * Shows a web page as a texture on a canvas panel and feeds pointer input back to it. The page is
 * made by the first call that needs it, and its events are relayed through the panel's own.
 * OnUpdate drives the rest: it steps the transition, polls the page and copies a new picture into
 * the texture. Whether the panel is shown, whether a page is loading and which frame was last
 * copied are shared state; the spinner and the time scale are derived from it by the Refresh
 * methods, which have to run after it changes.
 */
#include "engine/ui/web/WebViewPanel.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Platform.h"

namespace pw {

PW_REGISTER(WebViewPanel);

namespace {

constexpr float TOOLBAR_HEIGHT = 110; // canvas units
constexpr float SWIPE_SHARE = 0.3f;   // of the panel's width, for a swipe to go back or forward
constexpr float SPINNER_STEP = 0.3f;  // seconds from one dot to the next
// What the panel shows until the page's first picture comes: dark, so that the spinner reads on it.
constexpr Color EMPTY_PANEL{0.1f, 0.1f, 0.12f, 1};

Ref<SceneObject> MakeLabel(SceneObject& parent, const std::string& name, const std::string& words, float size) {
    const Ref<SceneObject> label = SceneObject::Create(name, &parent);
    RectTransform::Of(*label).SetAnchor(Anchor::STRETCH);
    const Ref<Text> text = label->AddComponent<Text>();
    text->SetText(words);
    text->SetFontSize(size);
    return label;
}

} // namespace

void WebViewPanel::Describe(Fields<WebViewPanel>& fields) {
    fields.Inherit<RawImage>();
    fields.Add("backButton", &WebViewPanel::m_backButton);
    fields.Add("backGestures", &WebViewPanel::m_backGestures);
    fields.Add("enginePause", &WebViewPanel::m_enginePause);
}

// The size is at least one pixel each way, because a page may be wanted before SetFrame has given
// a frame. Its events are connected once, when it is made.
WebView& WebViewPanel::View() {
    if (!m_view) {
        m_view = Platform::Get().webViews.Create(glm::max(m_frameSize, glm::ivec2(1)));
        Connect();
    }
    return *m_view;
}

void WebViewPanel::Connect() {
    WebViewEvents& page = m_view->events;
    page.pageStarted = {this, [this](const std::string& url) {
                            m_loading = true;
                            RefreshSpinner();
                            events.pageStarted(url);
                        }};
    // A finished page does not end the loading state; that waits for a picture, which OnUpdate
    // looks for.
    page.pageFinished = {this, [this](const std::string& url) { events.pageFinished(url); }};
    page.message = {this, [this](const WebViewMessage& message) { events.message(message); }};
    page.failed = {this, [this](WebViewFailure failure, const std::string& text) {
                       m_loading = false;
                       Hide();
                       events.failed(failure, text);
                   }};
    // The flag is handed on by reference, so a subscriber's refusal gets back to the page and
    // leaves the panel showing.
    page.closing = {this, [this](bool& allowed) {
                        events.closing(allowed);
                        if (allowed) {
                            Hide();
                        }
                    }};
}

void WebViewPanel::SetFrame(glm::ivec2 position, glm::ivec2 size) {
    m_framePosition = position;
    // Stored before View is called, so that a page made by that call starts at this size.
    m_frameSize = glm::max(size, glm::ivec2(1));
    View().SetSize(m_frameSize);
    UpdateFrame();
}

void WebViewPanel::UpdateFrame() {
    RectTransform& rect = RectTransform::Of(Object());
    rect.SetAnchor(Anchor::TOP_LEFT);
    rect.SetSize(Vec2(m_frameSize) / Canvas::ScaleFactor());
    Place(Vec2(0));
}

// Takes the offset in screen pixels, like the frame. The frame counts y downwards and the canvas
// upwards, hence the sign: at a scale factor of 2, a frame at (100, 200) is placed at (50, -100).
void WebViewPanel::Place(Vec2 offset) {
    const Vec2 position(m_framePosition.x, -m_framePosition.y);
    RectTransform::Of(Object()).SetAnchoredPosition((position + offset) / Canvas::ScaleFactor());
}

void WebViewPanel::Load(const std::string& url) {
    m_loading = true;
    // A frame with this number was drawn before the load, so only a different one ends the loading
    // state.
    m_shownFrame = View().FrameNumber();
    if (!m_picture) {
        // The alpha is kept, since it belongs to the transition.
        SetColor({EMPTY_PANEL.r, EMPTY_PANEL.g, EMPTY_PANEL.b, GetColor().a});
    }
    RefreshSpinner();
    View().Load(url);
}

// m_shown is set before the transition starts, because one of zero seconds ends inside
// SetTransition and takes its final alpha from the flag. Its callback then runs before the pause
// and the spinner are refreshed.
void WebViewPanel::Show(bool fade, WebViewEdge edge, float seconds, Callback<> done) {
    m_shown = true;
    SetTransition(fade, edge, seconds, true, std::move(done));
    RefreshPause();
    RefreshSpinner();
}

void WebViewPanel::Hide(bool fade, WebViewEdge edge, float seconds, Callback<> done) {
    m_shown = false;
    SetTransition(fade, edge, seconds, false, std::move(done));
    RefreshPause();
    RefreshSpinner();
}

void WebViewPanel::SetTransition(bool fade, WebViewEdge edge, float seconds, bool showing, Callback<> done) {
    if (m_transition) {
        m_transition->done.CallOnce(); // the one before is over, cut short
    }
    m_transition =
        Transition{.showing = showing, .fade = fade, .edge = edge, .seconds = seconds, .done = std::move(done)};
    // A step of no time moves the panel to its starting place at once, rather than leaving it in
    // the old one until the next update.
    StepTransition(0);
}

void WebViewPanel::StepTransition(float delta) {
    if (!m_transition) {
        return;
    }
    Transition& transition = *m_transition;
    transition.elapsed += delta;
    const float progress = transition.seconds > 0 ? glm::clamp(transition.elapsed / transition.seconds, 0.0f, 1.0f) : 1;
    const float shown = transition.showing ? progress : 1 - progress;
    SetAlpha(transition.fade ? shown : 1);
    const Vec2 screen = Canvas::ScreenSize() * Canvas::ScaleFactor();
    // Hiding to the LEFT over 0.5 seconds, after 0.125: progress is 0.25, shown 0.75 and away
    // 0.25, so the panel lies a quarter of the screen's width to the left.
    const float away = 1 - shown;
    switch (transition.edge) {
    case WebViewEdge::NONE: Place(Vec2(0)); break;
    case WebViewEdge::TOP: Place({0, away * screen.y}); break;
    case WebViewEdge::BOTTOM: Place({0, -away * screen.y}); break;
    case WebViewEdge::LEFT: Place({-away * screen.x, 0}); break;
    case WebViewEdge::RIGHT: Place({away * screen.x, 0}); break;
    }
    if (progress >= 1) {
        // The callback is moved out and the transition cleared before the call, so that the
        // callback can start another with Show or Hide and is not itself called again as cut
        // short.
        Callback<> done = std::move(transition.done);
        m_transition.reset();
        Place(Vec2(0));
        SetAlpha(m_shown ? 1 : 0);
        done();
    }
}

void WebViewPanel::SetEnginePause(bool paused) {
    m_enginePause = paused;
    RefreshPause();
}

// m_pausedScale is both the scale to return to and the sign that this panel stopped the clock.
// Testing it keeps a second call from saving the 0 that the first one set: a scale of 0.5 becomes
// 0, and later 0.5 again.
void WebViewPanel::RefreshPause() {
    const bool pausing = m_enginePause && m_shown && IsActiveAndEnabled();
    if (pausing && !m_pausedScale) {
        m_pausedScale = Time::Scale();
        Time::SetScale(0);
    } else if (!pausing && m_pausedScale) {
        Time::SetScale(*std::exchange(m_pausedScale, std::nullopt));
    }
}

void WebViewPanel::SetSpinner(bool shown, std::string text) {
    m_spinnerShown = shown;
    m_spinnerText = std::move(text);
    if (m_spinner) {
        m_spinner->Destroy();
        m_spinner = {};
    }
    RefreshSpinner();
}

// The label is made when it is first wanted, and from then on only switched on and off until
// SetSpinner replaces it.
void WebViewPanel::RefreshSpinner() {
    const bool wanted = m_spinnerShown && m_shown && m_loading;
    if (wanted && !m_spinner) {
        m_spinner = MakeLabel(Object(), "Spinner", m_spinnerText, 48);
    }
    if (m_spinner) {
        m_spinner->SetActive(wanted);
    }
}

void WebViewPanel::SetToolbar(bool shown) {
    // The bar is built the first time it is shown; hiding one that was never built does nothing.
    if (shown && !m_toolbar) {
        m_toolbar = SceneObject::Create("Toolbar", &Object());
        RectTransform& bar = RectTransform::Of(*m_toolbar);
        bar.SetAnchor(Anchor::STRETCH_TOP);
        bar.SetSize({0, TOOLBAR_HEIGHT});
        m_toolbar->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.12f, 0.92f});
        const std::pair<const char*, Anchor> buttons[] = {
            {"Back", Anchor::STRETCH_LEFT}, {"Forward", Anchor::STRETCH_Y}, {"Done", Anchor::STRETCH_RIGHT}};
        for (const auto& [name, anchor] : buttons) {
            const Ref<SceneObject> button = SceneObject::Create(name, m_toolbar.Get());
            RectTransform::Of(*button).SetAnchor(anchor);
            RectTransform::Of(*button).SetSize({TOOLBAR_HEIGHT * 2, 0});
            button->AddComponent<Graphic>();
            const std::string words = std::string(name) == "Back" ? "<" : std::string(name) == "Forward" ? ">" : "Done";
            MakeLabel(*button, "Label", words, 44);
            const Ref<Button> control = button->AddComponent<Button>();
            // Captured by value, as a click comes after the loop's own variables are gone.
            const std::string which = name;
            control->Clicked.Add(this, [this, which] {
                if (which == "Done") {
                    RequestClose();
                } else {
                    Navigate(which == "Back" ? -1 : 1);
                }
            });
        }
    }
    if (m_toolbar) {
        m_toolbar->SetActive(shown);
    }
}

// Asks subscribers just as the page's own closing event does. With none to refuse, the flag stays
// true and the close goes ahead.
void WebViewPanel::RequestClose() {
    bool allowed = true;
    events.closing(allowed);
    if (allowed) {
        Hide();
        View().Close();
    }
}

// Only the sign of steps counts: it goes one page back or forward, however large the number.
void WebViewPanel::Navigate(int steps) {
    View().Evaluate(steps < 0 ? "history.back();" : "history.forward();");
}

// Turns a screen point, with y upwards, into a page pixel, with y downwards. For an area from
// (100, 100) to (300, 200) and a frame of 400 by 200, the point (150, 175) is a quarter of the way
// in on both axes: pixel (100, 50). Nothing is clamped, so a drag that leaves the panel gives a
// pixel outside the frame.
glm::ivec2 WebViewPanel::PagePixel(Vec2 screen) const {
    const Rect area = RectTransform::Of(Object()).GetScreenRect();
    const Vec2 size = glm::max(area.Size(), Vec2(1));
    const Vec2 inside{(screen.x - area.min.x) / size.x, (area.max.y - screen.y) / size.y};
    return glm::ivec2(glm::floor(inside * Vec2(m_frameSize)));
}

void WebViewPanel::OnPointerDown(const PointerEvent& event) {
    if (m_view && m_shown) {
        // Brings the page's pointer to the spot before the press lands there.
        m_view->Pointer(WebViewPointer::MOVE, PagePixel(event.position));
        m_view->Pointer(WebViewPointer::DOWN, PagePixel(event.position));
    }
}

void WebViewPanel::OnPointerUp(const PointerEvent& event) {
    if (m_view && m_shown) {
        m_view->Pointer(WebViewPointer::UP, PagePixel(event.position));
    }
}

void WebViewPanel::OnDrag(const PointerEvent& event) {
    if (m_view && m_shown) {
        m_view->Pointer(WebViewPointer::MOVE, PagePixel(event.position));
    }
}

void WebViewPanel::OnEndDrag(const PointerEvent& event) {
    const float width = RectTransform::Of(Object()).GetScreenRect().Size().x;
    const float across = event.position.x - event.pressPosition.x;
    // On a panel 1000 pixels wide, a swipe has to cover more than 300 sideways; to the right is
    // back, to the left forward.
    if (m_view && m_shown && m_backGestures && std::abs(across) > width * SWIPE_SHARE) {
        Navigate(across > 0 ? -1 : 1);
    }
}

void WebViewPanel::OnUpdate() {
    if (m_transition) {
        // Unscaled time, because the panel itself may have set the time scale to 0.
        StepTransition(Time::UnscaledDeltaTime());
    } else {
        SetAlpha(m_shown ? 1 : 0);
    }
    if (!m_view) {
        return;
    }
    m_view->Poll();
    if (m_shown && m_backButton && Input::KeyWentDown(Key::ESCAPE)) {
        Navigate(-1);
    }
    if (m_view->FrameNumber() != m_shownFrame) {
        const glm::ivec2 size = m_view->Size();
        if (!m_picture || m_picture->Size() != size) {
            m_picture = std::make_shared<Texture>(size, Texture::Format::RGBA);
            SetTexture(m_picture);
        }
        // If the copy fails, m_shownFrame stays as it was and the next update tries again.
        if (m_view->CopyFrame(size, m_picture->EditPixels())) {
            m_shownFrame = m_view->FrameNumber();
            m_loading = false;
            // White lets the picture's own colours through in place of the dark tint from Load.
            SetColor({1, 1, 1, GetColor().a});
            RefreshSpinner();
        }
    }
    if (m_spinner && m_spinner->IsActiveSelf()) {
        // Runs through 0, 1, 2 and 3 dots every 1.2 seconds; at 1.0 seconds there are 3.
        const int dots = static_cast<int>(Time::UnscaledNow() / SPINNER_STEP) % 4;
        m_spinner->GetComponent<Text>()->SetText(m_spinnerText + std::string(static_cast<std::size_t>(dots), '.'));
    }
}

void WebViewPanel::OnDestroy() {
    // With m_shown cleared, RefreshPause gives back a time scale that the panel had stopped.
    m_shown = false;
    RefreshPause();
    m_view.reset();
}

} // namespace pw
