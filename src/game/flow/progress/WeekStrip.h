#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Text;

/// The start screen's bar: the level, the day, and the week so far, with the days done ticked off and today lit.
class WeekStrip : public Component {
public:
    static void Describe(Fields<WeekStrip>& fields);

private:
    void OnCreate() override;

    std::string m_levelKey = "ProgressBar.LevelNumber";
    Ref<Text> m_level;
    Ref<Text> m_day;
    /// One child a day from Monday, each with a "Done" and a "Today" child.
    Ref<SceneObject> m_days;
};

} // namespace pw
