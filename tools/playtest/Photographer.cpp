/*
 * Takes pictures of a session off screen and can draw every frame for the report's figures. Once
 * collecting is switched on, listeners on each step watch for a screen that has settled, for
 * moments of a story and for pictures that have fallen due, while game events put the helicopter's
 * moments on that waiting list. All of them share one set of names, which lets each name be saved
 * once a run. The graphics are started by whichever use comes first.
 */
#include "playtest/Photographer.h"
#include "base/Files.h"
#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"
#include "game/common/levels/PoliceStoryLevelData.h"

namespace pw {

void Photographer::DrawEveryFrame() {
    // The capture calls Painter, so the graphics start here and not at the first frame. The
    // reference stays good because the painter, once made, is kept as long as this object.
    m_session.DrawWith([this, &painter = Painter()] {
        painter.DrawOffscreen();
        // Read after the drawing, so that the figures belong to this frame.
        m_session.Results().AddDrawing(painter.Statistics().drawCalls, painter.Statistics().triangles);
    });
}

void Photographer::CollectScreens(std::filesystem::path folder) {
    // Set before the listeners are added, since they save into it.
    m_folder = std::move(folder);
    // Added at the back, so the newest pop-up counts as the foremost.
    CoreEvents::PopupShown.Add(this, [this](PopUpBase& popUp) { m_popUps.emplace_back(popUp.Object()); });
    m_session.Stepped.Add(this, &Photographer::LookForNewScreen);
    m_session.Stepped.Add(this, &Photographer::LookForStoryMoments);
    m_session.Stepped.Add(this, &Photographer::ShootDue);
    m_session.Tapping.Add(this, &Photographer::ShootBeforeTap);
    WatchHelicopter();
    m_session.OnMoment([this](const std::string& name) { KeepMoment(name); });
}

void Photographer::WatchHelicopter() {
    GameplayEvents::GameStarted.Add(this, [this] {
        if (LevelFlow::Exist() && LevelFlow::Get()->IsVIPLevel()) {
            ShootLater("HelicopterIntro", 170); // on its way in, over the patrol car
        }
    });
    GameplayEvents::VIPReady.Add(this, [this] { ShootLater("HelicopterOffer", 40); });
    GameplayEvents::UpdateCrossHair.Add(this, [this](float lock) {
        // The lock is reported again and again; ShootLater drops the repeats by name.
        if (lock >= 0.5f) {
            ShootLater("HelicopterAim", 0);
        }
    });
    GameplayEvents::RoadBlockReady.Add(this, [this] { ShootLater("HelicopterRoadBlock", 25); });
    GameplayEvents::PoliceChaseEnded.Add(this, [this] { ShootLater("HelicopterCrash", 90); });
}

void Photographer::ShootLater(std::string name, int frames) {
    // The name is taken when the picture is planned, not when it is shot, so a repeated event
    // neither adds a second one nor puts the first off. An offer at frame 1000 with a delay of 40
    // is due at 1040; a run that ends sooner has no such picture.
    if (m_collected.insert(name).second) {
        m_due.emplace_back(std::move(name), Time::Frame() + frames);
    }
}

void Photographer::ShootDue() {
    // The predicate itself shoots, which works because it is applied exactly once to each entry. A
    // due frame that was passed over still counts as due.
    std::erase_if(m_due, [this](const auto& due) {
        if (Time::Frame() < due.second) {
            return false;
        }
        Shoot(m_folder / (due.first + ".png"));
        return true;
    });
}

void Photographer::LookForStoryMoments() {
    const Ref<SceneObject> pips = Session::Showing("Pips");
    if (!pips || !Session::Showing("StoryTopBar")) {
        return;
    }
    const Ref<LevelFlow> flow = LevelFlow::Get();
    const std::shared_ptr<PoliceStoryLevelData> story = flow ? flow->GetLevelData<PoliceStoryLevelData>() : nullptr;
    const std::string storyName = story ? story->localisationKeyPrefix : "";
    // The exchange stores the new name and compares the old one, so the counts are cleared only on
    // the frame of the change.
    if (std::exchange(m_story, storyName) != storyName) {
        m_momentFrames.clear(); // a new story starts every count again
    }
    int lit = 0;
    for (int pip = 0; pip < pips->ChildCount(); ++pip) {
        lit += pips->Child(pip).Find("Done")->IsActive();
    }
    // How long each has to show first: the aim is taken at once, and the end is seen half a second after the last pip.
    const std::tuple<const char*, bool, int> moments[] = {
        {"StoryOpening", !PopUpBase::IsTherePopupActive(), 20},
        {"StoryDecision", Session::Showing("Stage-1-Buttons") != nullptr, 30},
        {"StoryWasted", Session::Showing("Wasted") != nullptr, 30},
        {"StoryTaser", Session::ButtonFor("Button_Shoot") != nullptr, 8},
        {"StoryEnd", lit == pips->ChildCount() && !Session::ButtonFor("Button_Shoot"), 30},
        {"StoryTasered", m_momentFrames["StoryTaser"] == 0 && m_momentFrames["StoryTased"] > 0, 60},
    };
    // Once the taser has been out, the frames after it has gone are those of the hit.
    m_momentFrames["StoryTased"] = std::max(m_momentFrames["StoryTased"], m_momentFrames["StoryTaser"]);
    // The table above was filled before this loop raises the counts, so StoryTasered judges by the
    // counts of the frame before.
    for (const auto& [name, isShowing, settling] : moments) {
        int& frames = m_momentFrames[name];
        // The frames must be consecutive: a taser view that goes after 7 of its 8 frames starts
        // again from 0.
        frames = isShowing ? frames + 1 : 0;
        // Each story has its own pictures, so that a run through all of them makes a sheet of them.
        const std::string picture = fmt::format("{}-{}", name, storyName);
        if (frames == settling && m_collected.insert(picture).second) {
            Shoot(m_folder / (picture + ".png"));
        }
    }
}

void Photographer::KeepMoment(const std::string& name) {
    // Shot at once, without settling, so the caller must pick the frame.
    if (m_collected.insert(name).second) {
        Shoot(m_folder / (name + ".png"));
    }
}

void Photographer::LookForNewScreen() {
    // Pop-ups whose object has gone drop out, and the one beneath becomes the foremost.
    std::erase(m_popUps, nullptr);
    const Ref<Screen> screen = ScreenManager::Exist() ? ScreenManager::Instance()->GetCurrentScreen() : nullptr;
    // Until the start screen has been pictured, the current screen is ignored while the loading
    // screen covers it. A pop-up is still seen.
    const bool isLoading =
        m_popUps.empty() && !m_collected.contains("StartScreen") && Session::Showing("LoadingScreen");
    const Ref<SceneObject> foremost = !m_popUps.empty()      ? m_popUps.back()
                                      : screen && !isLoading ? Ref(screen->Object())
                                                             : nullptr;
    // The count is 0 on the frame in which something comes to the front, and it restarts whenever
    // something else covers it.
    m_framesInFront = std::exchange(m_foremost, foremost) == foremost ? m_framesInFront + 1 : 0;
    if (foremost && m_framesInFront == SETTLING_FRAMES && m_collected.insert(foremost->Name()).second) {
        Shoot(m_folder / (foremost->Name() + ".png"));
    }
}

/// The first tap on a screen or pop-up shows it with everything in that came in late, such as a delayed button.
void Photographer::ShootBeforeTap() {
    // A tap before the screen has settled takes no name, so a later tap can still give the
    // picture.
    if (m_foremost && m_framesInFront >= SETTLING_FRAMES) {
        if (const std::string name = m_foremost->Name() + "-Settled"; m_collected.insert(name).second) {
            Shoot(m_folder / (name + ".png"));
        }
    }
}

void Photographer::Shoot(const std::filesystem::path& file) {
    if (const std::error_code error = Files::Write(file, Painter().TakePicture()->EncodePng())) {
        throw std::system_error(error, file);
    }
}

FramePainter& Photographer::Painter() {
    if (!m_painter) {
        // The context must exist before the painter. It is also declared first in the class, so it
        // is destroyed after the painter.
        m_context.emplace();
        m_painter.emplace();
    }
    return *m_painter;
}

} // namespace pw
