#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;

/// The top bar: the level's number, the day and the two progress bars.
class ProgressUI : public Component {
public:
    static void Describe(Fields<ProgressUI>& fields);

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::string m_localisationLevelKey = "ProgressBar.Level";
    Ref<Image> m_preProgressBar;
    Ref<Image> m_progressBar;
    Ref<Text> m_currentLevelOnScreen;
    Ref<Text> m_dayOfWeek;
};

} // namespace pw
