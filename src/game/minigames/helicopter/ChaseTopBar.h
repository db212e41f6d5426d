#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;
class Text;

/// The helicopter chase's top bar: the level, and in place of the day's progress the lock on the fleeing car, which is
/// what the chase is won by.
class ChaseTopBar : public Component {
public:
    static void Describe(Fields<ChaseTopBar>& fields);

private:
    void OnCreate() override;

    std::string m_levelKey = "ProgressBar.Level";
    Ref<Text> m_level;
    Ref<Image> m_lock;
};

} // namespace pw
