#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace pw {

/// A word that comes up for a while and then goes by itself. Showing it again while it is up starts its entrance
/// and its time afresh, and it starts hidden.
class TimedNotice : public Component {
public:
    static void Describe(Fields<TimedNotice>& fields);

    TimedNotice() = default;
    /// For a kind of notice that stays up for its own time unless its file says otherwise.
    explicit TimedNotice(float showTime) : m_showTime(showTime) {}

    void Show();
    void Hide();

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_notice;
    float m_showTime = 2; // seconds
    RoutineHandle m_hiding;
};

} // namespace pw
