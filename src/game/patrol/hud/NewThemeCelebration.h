#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;
struct ThemeSettings;

/// Welcomes the player to a landscape the first time a level shows it: a banner with its picture and name, once.
class NewThemeCelebration : public Component {
public:
    static void Describe(Fields<NewThemeCelebration>& fields);

    /// Whether a theme is still new on that level (counted from 0): it unlocked after the first level, this is its
    /// first stay, and it has not been welcomed yet.
    static bool IsNew(std::string_view clientID, int level, const ThemeSettings& settings,
                      const std::vector<std::string>& welcomed);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SceneObject> m_banner;
    Ref<Image> m_icon;
    Ref<Text> m_name;
    std::string m_nameKeyPrefix = "NewTheme.";
    float m_showTime = 3.2f; // seconds
    RoutineHandle m_hiding;
};

} // namespace pw
