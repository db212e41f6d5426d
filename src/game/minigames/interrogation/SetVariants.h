#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Shows one of the sets under its child "Sets", chosen at random, so that the scenery behind a stopped car changes
/// from one stop to the next. A set other than the last one shown is chosen whenever there is more than one. The sets
/// come from the theme's own template, which starts from the one that carries this component, so they are found by
/// name when it is made rather than bound as a field.
class SetVariants : public Component {
public:
    static void Describe(Fields<SetVariants>& fields);

    /// The one set that shows; none when there are no sets.
    Ref<SceneObject> Shown() const;

private:
    void OnCreate() override;

    Ref<SceneObject> Sets() const;

    static inline int s_last = -1;
};

} // namespace pw
