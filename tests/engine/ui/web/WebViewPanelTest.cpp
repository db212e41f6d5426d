/*
 * Drives a web view panel against a scripted page in place of a real browser. The panel gets its
 * view from ScriptedViews, and the test reaches the same view through Page to paint pictures,
 * raise events and read what the panel asked of it. Pictures and pointer input pass between panel
 * and page as the world steps, so most checks follow a step. Pausing the game and reporting a
 * failure take effect at once.
 */
#include "engine/ui/web/WebViewPanel.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/graphics/Text.h"

namespace pw {
namespace {

using testing::ElementsAre;

/// A page that paints whatever colour the test gives it, and remembers what it was told.
struct ScriptedView : WebView {
    explicit ScriptedView(glm::ivec2 size) { m_size = size; }

    void SetSize(glm::ivec2 size) override { m_size = size; }
    void Load(const std::string& url) override { loaded.push_back(url); }
    void AddScript(const std::string& /*source*/) override {}
    // Answers before it returns and always with success, so no step is needed for the result.
    void Evaluate(const std::string& source, Callback<bool, const std::string&> done) override {
        evaluated.push_back(source);
        done(true, "");
    }
    void Pointer(WebViewPointer kind, glm::ivec2 position) override { pointers.emplace_back(kind, position); }
    void Poll() override { ++polls; }
    void Close() override { closed = true; }
    // Refuses until something has been painted, and also when the caller expects another size than
    // the view has now. The panel then has no new picture to take.
    bool CopyFrame(glm::ivec2 size, std::span<std::uint8_t> rgba) const override {
        if (m_frameNumber == 0 || size != m_size) {
            return false;
        }
        // Four bytes for each pixel, in the order red, green, blue, alpha.
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            std::copy_n(&colour.x, 4, &rgba[i]);
        }
        return true;
    }
    void Paint(glm::u8vec4 paint) {
        colour = paint;
        // The number is how a new picture is told from the old one. Setting the colour alone would
        // go unnoticed.
        ++m_frameNumber;
    }

    std::vector<std::string> loaded;
    std::vector<std::string> evaluated;
    std::vector<std::pair<WebViewPointer, glm::ivec2>> pointers;
    glm::u8vec4 colour{0};
    int polls = 0;
    bool closed = false;
};

struct ScriptedViews : WebViewFactory {
    std::unique_ptr<WebView> Create(glm::ivec2 size) override {
        auto view = std::make_unique<ScriptedView>(size);
        // The caller owns the view and this is a plain pointer to it, good only as long as the
        // caller keeps the view alive. Tests read it after Close, so closing must not destroy the
        // view.
        last = view.get();
        return view;
    }
    ScriptedView* last = nullptr;
};

class WebViewPanelTest : public UiFixture {
protected:
    WebViewPanelTest() {
        // The factory has to be in place before Show creates the panel, so that its page comes
        // from here.
        m_world.Phone().UseWebViews(m_views);
        m_world.Phone().Launch();
        Show(R"({"name": "Page", "WebViewPanel": {}})");
        m_panel = Named("Page").GetComponent<WebViewPanel>();
    }

    // Needs a view to have been created, since it dereferences the factory's last one.
    ScriptedView& Page() { return *m_views.last; }

    // Travels from 900 to 100 in ten moves of 80, with a step before each so that the panel sees a
    // gradual drag.
    void SwipeLeft() {
        Input::FeedPointerDown({900, 900});
        for (int step = 1; step <= 10; ++step) {
            m_world.Step();
            Input::FeedPointerMove({900 - step * 80.0f, 900});
        }
        Input::FeedPointerUp({100, 900});
        m_world.Step();
    }

    ScriptedViews m_views;
    Ref<WebViewPanel> m_panel;
};

TEST_F(WebViewPanelTest, DrawsThePagesPicturesWhereItsFrameIs) {
    m_panel->SetFrame({100, 200}, {300, 150});
    m_panel->Load("file:///cache/page/index.html");
    m_world.Step();
    EXPECT_THAT(Page().loaded, ElementsAre("file:///cache/page/index.html"));
    EXPECT_EQ(Page().Size(), glm::ivec2(300, 150));
    // The frame is given from the top left with y downwards, and the screen counts upwards. A top
    // of 200 and a height of 150 put the bottom edge at 1920 - 350.
    EXPECT_EQ(EdgesOf("Page"), (Edges{100, 1920 - 350, 400, 1920 - 200}));
    // There is no texture until the page has painted for the first time.
    EXPECT_EQ(m_panel->GetTexture(), nullptr);

    Page().Paint({10, 20, 30, 255});
    m_world.Step();
    const Texture* picture = m_panel->GetTexture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), glm::ivec2(300, 150));
    EXPECT_EQ(picture->Pixels()[0], 10);
    const std::uint32_t revision = picture->Revision();
    m_world.Step();
    EXPECT_EQ(picture->Revision(), revision); // no new picture, no new copy
    Page().Paint({40, 50, 60, 255});
    m_world.Step();
    EXPECT_EQ(m_panel->GetTexture()->Pixels()[0], 40);
}

TEST_F(WebViewPanelTest, PassesPressesInThePagesPixelsOnlyWhileShown) {
    m_panel->SetFrame({100, 200}, {300, 150});
    // Lands inside the frame, but the panel has not been shown yet, so the page must hear nothing.
    m_world.Tap({150, 1920 - 210});
    m_world.Step();
    EXPECT_TRUE(Page().pointers.empty());

    m_panel->Show();
    m_world.Step();
    m_world.Tap({150, 1920 - 210});
    m_world.Step();
    using P = std::pair<WebViewPointer, glm::ivec2>;
    // The tap is 150 - 100 = 50 from the frame's left and 210 - 200 = 10 from its top. The page is
    // told of the pointer's place before the press.
    EXPECT_THAT(Page().pointers, ElementsAre(P{WebViewPointer::MOVE, {50, 10}}, P{WebViewPointer::DOWN, {50, 10}},
                                             P{WebViewPointer::UP, {50, 10}}));
}

TEST_F(WebViewPanelTest, ShowsWithAFadeFromAnEdge) {
    m_panel->SetFrame({0, 0}, {1080, 1920});
    bool shown = false;
    m_panel->Show(true, WebViewEdge::BOTTOM, 0.1f, [&] { shown = true; });
    // Part of the way through the fade of 0.1 seconds: neither invisible nor solid, and not yet
    // risen to its place.
    m_world.Step(3);
    EXPECT_GT(m_panel->GetColor().a, 0.0f);
    EXPECT_LT(m_panel->GetColor().a, 1.0f);
    EXPECT_LT(EdgesOf("Page")[3], 1920); // still on its way up
    m_world.Step(4);
    // The callback has run by the time the panel is solid and in its final place.
    EXPECT_TRUE(shown);
    EXPECT_EQ(m_panel->GetColor().a, 1.0f);
    EXPECT_EQ(EdgesOf("Page"), (Edges{0, 0, 1080, 1920}));

    // Without arguments there is no fade, so a single step is enough.
    m_panel->Hide();
    m_world.Step();
    EXPECT_EQ(m_panel->GetColor().a, 0.0f);
}

TEST_F(WebViewPanelTest, PausesTheGameOnlyWhileThePageIsInFront) {
    m_panel->SetEnginePause(true);
    // Asking for the pause does nothing while the panel is hidden.
    EXPECT_EQ(Time::Scale(), 1.0f);
    Time::SetScale(0.5f);
    m_panel->Show();
    EXPECT_EQ(Time::Scale(), 0.0f);
    m_panel->Hide();
    // Hiding brings back the game's own 0.5, not 1, so the scale has to be remembered when the
    // panel is shown.
    EXPECT_EQ(Time::Scale(), 0.5f);
    m_panel->Show();
    // Withdrawing the pause with the page still in front also gives the scale back.
    m_panel->SetEnginePause(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    m_panel->SetEnginePause(true);
    // A panel destroyed while it holds the game must let it go, or the game would stay frozen.
    m_panel->Object().Destroy();
    m_world.Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(WebViewPanelTest, ShowsItsSpinnerUntilThePagePaints) {
    m_panel->SetSpinner(true, "Loading Store");
    m_panel->Show();
    m_panel->Load("file:///cache/page/index.html");
    m_world.Step();
    const Ref<SceneObject> spinner = Named("Page").Find("Spinner");
    ASSERT_TRUE(spinner);
    EXPECT_TRUE(spinner->IsActiveSelf());
    // Compares the beginning only, which leaves the spinner free to add to its message.
    EXPECT_THAT(spinner->GetComponent<Text>()->GetText(), testing::StartsWith("Loading Store"));
    // The spinner's light text stands on a dark panel, not on an empty white one, until the page has a picture.
    const Color empty = m_panel->GetColor();
    EXPECT_LT(empty.r + empty.g + empty.b, 0.5f);
    EXPECT_EQ(empty.a, 1);
    // The first picture ends the wait, though nothing else has told the panel that loading is
    // over.
    Page().Paint({1, 2, 3, 255});
    m_world.Step();
    EXPECT_FALSE(spinner->IsActiveSelf());
    EXPECT_EQ(m_panel->GetColor(), Color::WHITE); // the picture itself, untinted
}

TEST_F(WebViewPanelTest, ClosesFromTheToolbarUnlessTheOwnerRefuses) {
    m_panel->SetFrame({0, 0}, {1080, 1920});
    m_panel->SetToolbar(true);
    m_panel->Show();
    bool allow = false;
    int asked = 0;
    // The owner answers through the reference. Both variables are captured by reference, so the
    // test can change its answer between the two taps.
    m_panel->events.closing = [&](bool& allowed) {
        ++asked;
        allowed = allow;
    };
    m_world.Step();
    // Read after a step, when the toolbar has been laid out and the button has its place on the
    // screen.
    const Vec2 done = RectTransform::Of(*Named("Page").Find("Toolbar/Done")).GetScreenRect().Center();
    m_world.Tap(done);
    m_world.Step();
    EXPECT_EQ(asked, 1);
    // A refusal leaves the panel shown and the page open, so the same button can be tapped again.
    EXPECT_TRUE(m_panel->IsShown());
    EXPECT_FALSE(Page().closed);

    allow = true;
    m_world.Tap(done);
    m_world.Step();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(m_panel->IsShown());
    EXPECT_TRUE(Page().closed);
}

TEST_F(WebViewPanelTest, GoesBackWithTheBackKeyAndASwipeOnlyWhenSwitchedOn) {
    m_panel->SetFrame({0, 0}, {1080, 1920});
    m_panel->Show();
    m_world.Step();
    // Escape stands for the back key. Pressing and releasing it together go back once.
    Input::FeedKey(Key::ESCAPE, true);
    m_world.Step();
    Input::FeedKey(Key::ESCAPE, false);
    m_world.Step();
    EXPECT_THAT(Page().evaluated, ElementsAre("history.back();"));

    // Both ways are switched off, so neither the key nor the swipe may add to the one call so far.
    m_panel->SetBackButton(false);
    m_panel->SetBackGestures(false);
    Input::FeedKey(Key::ESCAPE, true);
    m_world.Step();
    Input::FeedKey(Key::ESCAPE, false);
    SwipeLeft();
    EXPECT_EQ(Page().evaluated.size(), 1u);

    // The gestures have a switch of their own and work again while the back key stays off. A swipe
    // to the left goes forward.
    m_panel->SetBackGestures(true);
    SwipeLeft();
    EXPECT_THAT(Page().evaluated, ElementsAre("history.back();", "history.forward();"));
}

TEST_F(WebViewPanelTest, HidesAFailedPageAndTellsItsOwner) {
    m_panel->Load("file:///cache/page/index.html");
    m_panel->Show();
    std::optional<WebViewFailure> failure;
    m_panel->events.failed = [&](WebViewFailure kind, const std::string&) { failure = kind; };
    // Raised on the page as the view itself would do it. The panel has to pass the kind on to its
    // owner and hide, without waiting for a step.
    Page().events.failed(WebViewFailure::NO_PAINT, "nothing drawn");
    EXPECT_EQ(failure, WebViewFailure::NO_PAINT);
    EXPECT_FALSE(m_panel->IsShown());
}

} // namespace
} // namespace pw
