#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// A component that has a say in the layout, which is worked out again only after one of these has changed.
class UiComponent : public Component {
public:
    void OnFieldsChanged() override { InvalidateLayout(); }

protected:
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override { InvalidateLayout(); }

    void InvalidateLayout() const;

    /// Sets one of this component's fields, and notes the change when it is one.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field != value) {
            field = std::move(value);
            OnFieldsChanged();
        }
    }
};

} // namespace pw
