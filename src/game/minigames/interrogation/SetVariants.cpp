/*
 * Shows one randomly chosen child of the object named Sets and hides the others, avoiding the one
 * chosen last time.
 */
#include "game/minigames/interrogation/SetVariants.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/scene/SceneObject.h"

namespace pw {

PW_REGISTER(SetVariants);

void SetVariants::Describe(Fields<SetVariants>& /*fields*/) {}

Ref<SceneObject> SetVariants::Sets() const {
    return Object().Find("Sets");
}

void SetVariants::OnCreate() {
    const Ref<SceneObject> sets = Sets();
    if (!sets || sets->ChildCount() == 0) {
        return;
    }
    const int count = sets->ChildCount();
    int chosen = Random::Range(0, count);
    if (count > 1 && chosen == s_last) {
        // Steps on from the repeated index by 1 to count - 1, which cannot come back to it: with 4
        // sets and a repeat of 2, a draw of 0, 1 or 2 gives 3, 0 or 1.
        chosen = (chosen + 1 + Random::Range(0, count - 1)) % count;
    }
    s_last = chosen;
    for (int k = 0; k < count; ++k) {
        sets->Children()[k]->SetActive(k == chosen);
    }
}

// Relies on OnCreate having left one set active; without Sets or an active child the result is
// null.
Ref<SceneObject> SetVariants::Shown() const {
    if (const Ref<SceneObject> sets = Sets()) {
        for (SceneObject* set : sets->Children()) {
            if (set->IsActiveSelf()) {
                return *set;
            }
        }
    }
    return nullptr;
}

} // namespace pw
