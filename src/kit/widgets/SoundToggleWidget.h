#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// One switch for music and sound effects together. It shows the state of the music.
class SoundToggleWidget : public Component {
public:
    static void Describe(Fields<SoundToggleWidget>& fields);

    void OnMusicTooglePressed();

private:
    void OnStart() override { ShowState(); }
    void ShowState();

    Ref<SceneObject> m_on;
    Ref<SceneObject> m_off;
};

} // namespace pw
