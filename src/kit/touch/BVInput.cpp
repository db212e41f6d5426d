#include "kit/touch/BVInput.h"

#include "core/Ruzevore.h"

namespace pw::BVInput {

bool GetMouseButtonDown(int fingerIndex) {
    return Ruzevore::Core()->GetMouseButtonDown(fingerIndex);
}

bool GetMouseButton(int fingerIndex) {
    return Ruzevore::Core()->GetMouseButton(fingerIndex);
}

bool GetMouseButtonUp(int fingerIndex) {
    return Ruzevore::Core()->GetMouseButtonUp(fingerIndex);
}

} // namespace pw::BVInput
