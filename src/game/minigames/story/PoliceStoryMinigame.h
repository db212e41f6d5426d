#pragma once

#include "game/common/Minigame.h"

namespace pw {

class TimelinesController;

/// The root of a story scene. It takes the first-person shot away from the patrol camera, and sets the opening going
/// when the stage starts.
class PoliceStoryMinigame : public Minigame {
public:
    static void Describe(Fields<PoliceStoryMinigame>& fields);

    void StartMinigame() override;

protected:
    void OnStart() override;

private:
    Ref<TimelinesController> m_timelinesController;
};

} // namespace pw
