#include "playtest/Photographer.h"
#include "base/Files.h"
#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "game/common/GameplayEvents.h"
#include "game/common/LevelFlow.h"

namespace pw {

void Photographer::DrawEveryFrame() {
    m_session.DrawWith([this, &painter = Painter()] {
        painter.DrawOffscreen();
        m_session.Results().AddDrawing(painter.Statistics().drawCalls, painter.Statistics().triangles);
    });
}

void Photographer::CollectScreens(std::filesystem::path folder) {
    m_folder = std::move(folder);
    CoreEvents::PopupShown.Add(this, [this](PopUpBase& popUp) { m_popUps.emplace_back(popUp.Object()); });
    m_session.Stepped.Add(this, &Photographer::LookForNewScreen);
    m_session.Stepped.Add(this, &Photographer::ShootDue);
    WatchHelicopter();
}

void Photographer::WatchHelicopter() {
    GameplayEvents::GameStarted.Add(this, [this] {
        if (LevelFlow::Exist() && LevelFlow::Get()->IsVIPLevel()) {
            ShootLater("HelicopterIntro", 170); // on its way in, over the patrol car
        }
    });
    GameplayEvents::VIPReady.Add(this, [this] { ShootLater("HelicopterOffer", 40); });
    GameplayEvents::UpdateCrossHair.Add(this, [this](float lock) {
        if (lock >= 0.5f) {
            ShootLater("HelicopterAim", 0);
        }
    });
    GameplayEvents::RoadBlockReady.Add(this, [this] { ShootLater("HelicopterRoadBlock", 25); });
    GameplayEvents::PoliceChaseEnded.Add(this, [this] { ShootLater("HelicopterCrash", 90); });
}

void Photographer::ShootLater(std::string name, int frames) {
    if (m_collected.insert(name).second) {
        m_due.emplace_back(std::move(name), Time::Frame() + frames);
    }
}

void Photographer::ShootDue() {
    std::erase_if(m_due, [this](const auto& due) {
        if (Time::Frame() < due.second) {
            return false;
        }
        Shoot(m_folder / (due.first + ".png"));
        return true;
    });
}

void Photographer::LookForNewScreen() {
    constexpr int SETTLING_FRAMES = 40;
    std::erase(m_popUps, nullptr);
    const Ref<Screen> screen = ScreenManager::Exist() ? ScreenManager::Instance()->GetCurrentScreen() : nullptr;
    const bool isLoading =
        m_popUps.empty() && !m_collected.contains("StartScreen") && Session::Showing("LoadingScreen");
    const Ref<SceneObject> foremost = !m_popUps.empty()      ? m_popUps.back()
                                      : screen && !isLoading ? Ref(screen->Object())
                                                             : nullptr;
    m_framesInFront = std::exchange(m_foremost, foremost) == foremost ? m_framesInFront + 1 : 0;
    if (foremost && m_framesInFront == SETTLING_FRAMES && m_collected.insert(foremost->Name()).second) {
        Shoot(m_folder / (foremost->Name() + ".png"));
    }
}

void Photographer::Shoot(const std::filesystem::path& file) {
    if (const std::error_code error = Files::Write(file, Painter().TakePicture()->EncodePng())) {
        throw std::system_error(error, file);
    }
}

FramePainter& Photographer::Painter() {
    if (!m_painter) {
        m_context.emplace();
        m_painter.emplace();
    }
    return *m_painter;
}

} // namespace pw
