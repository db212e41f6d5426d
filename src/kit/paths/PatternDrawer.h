#pragma once

#include "kit/paths/PathDrawer.h"

namespace pw {

/// Shows each straight movement on its object as a line.
class PatternDrawer : public PathDrawer {
private:
    void OnStart() override;
};

} // namespace pw
