#include "base/Statics.h"

#include <vector>

namespace pw {
namespace {

struct FilledSlot {
    void* slot;
    void (*clear)(void*);
};

std::vector<FilledSlot>& FilledSlots() {
    static std::vector<FilledSlot> slots;
    return slots;
}

} // namespace

void Statics::Adopt(void* slot, void (*clear)(void*)) {
    FilledSlots().push_back({slot, clear});
}

void Statics::Clear() {
    const Teardown teardown;
    // A destructor may fill another slot, so the list is not iterated.
    while (!FilledSlots().empty()) {
        const FilledSlot newest = FilledSlots().back();
        FilledSlots().pop_back();
        newest.clear(newest.slot);
    }
}

} // namespace pw
