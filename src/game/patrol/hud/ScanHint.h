#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The hint that shows how to scan a plate. It is for a player who has not yet scanned one: on the first level, until a
/// first decision has moved the bar, and never again once a scan has begun.
class ScanHint : public Component {
public:
    static void Describe(Fields<ScanHint>& fields);

    /// Whether a player on this level, with this much of its bar, still needs to be shown.
    static bool IsNeeded(int level, float bar) { return level == 0 && bar <= 0; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Hide() { Object().SetActive(false); }
};

} // namespace pw
