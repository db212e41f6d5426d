#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Keeps its object hidden: a screen's mark for where the banner goes, which is only for whoever lays the screen out.
class MAXBannerBackgroundCtrl : public Component {
    void OnEnable() override { Object().SetActive(false); }
    void OnStart() override { Object().SetActive(false); }
};

} // namespace pw
