#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A place in a screen where an advert for another game may appear, when the served list has one.
class TryShowAmbientAd : public Component {
public:
    static void Describe(Fields<TryShowAmbientAd>& fields);

private:
    void OnStart() override;

    /// Its own object when not set.
    Ref<SceneObject> m_parent;
};

} // namespace pw
