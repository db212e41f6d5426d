#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;

/// Shows the player's level and the next, with a bar between them that eases up and drops at once.
class ExperienceWidget : public Component {
public:
    static void Describe(Fields<ExperienceWidget>& fields);

    void Init();
    void SetValue(float value, bool animate);

private:
    void OnCreate() override;
    void OnEnable() override;

    void WriteLevel(Text* label, int number) const;
    Routine Follow();

    Ref<Text> m_levelText;     // optional
    Ref<Text> m_nextLevelText; // optional
    Ref<Image> m_progressImage;
    std::string m_prefix;
    std::string m_suffix;
    /// Each step covers one part in this many of what is left, and at least the step value.
    int m_valueInterpSpeed = 4;
    float m_stepValue = 0.02f;
    float m_valueDelay = 0.03f; // seconds between steps

    float m_value = 0;
    float m_followValue = 0;
    RoutineHandle m_follower;
};

} // namespace pw
