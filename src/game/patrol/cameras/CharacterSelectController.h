#pragma once

#include "engine/scene/Component.h"

namespace pw {

class VirtualCamera;

/// Switches between the two cameras of the set on which an officer is chosen.
class CharacterSelectController : public Component {
public:
    static void Describe(Fields<CharacterSelectController>& fields);

    void UseGenderCam();
    void UsePlayerCam();
    void HideGenderSelectOfficers();

private:
    std::vector<Ref<SceneObject>> m_genderSelectOfficers;
    Ref<VirtualCamera> m_genderCam;
    Ref<VirtualCamera> m_playerCam;
};

} // namespace pw
