#pragma once

#include "kit/widgets/TimedNotice.h"

namespace pw {

/// Says so for a moment when a ram has missed its car, since the buttons stay up for another try.
class RamMissNotice : public TimedNotice {
public:
    static void Describe(Fields<RamMissNotice>& fields);

    RamMissNotice() : TimedNotice(1.6f) {}

private:
    void OnCreate() override;
};

} // namespace pw
