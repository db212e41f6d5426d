#include "playtest/Photographer.h"
#include "base/Files.h"
#include "core/events/CoreEvents.h"
#include "core/ui/PopUpBase.h"
#include "core/ui/ScreenManager.h"
#include "engine/render/Texture.h"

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
    m_session.OnMoment([this](const std::string& name) { KeepMoment(name); });
}

void Photographer::KeepMoment(const std::string& name) {
    if (m_collected.insert(name).second) {
        Shoot(m_folder / (name + ".png"));
    }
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
