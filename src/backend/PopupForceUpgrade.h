#pragma once

#include "core/ui/PopUpBase.h"

namespace pw {

/// Tells the player that the back-end no longer serves this version. Its one button leads to the store.
class PopupForceUpgrade : public PopUpBase {
public:
    static constexpr const char* PREFAB_NAME = "Prefabs/Popups/ForceUpgradePopup";

    static void Describe(Fields<PopupForceUpgrade>& fields);

private:
    void OnUpdatePressed();
};

} // namespace pw
