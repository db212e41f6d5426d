/*
 * UiNode reads opacity and pointer blocking anew at each query, so changing them needs no
 * invalidation.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_alpha);
    fields.Add("interactable", &CanvasGroup::m_interactable);
    fields.Add("blocksPointer", &CanvasGroup::m_blocksPointer);
}

} // namespace pw
