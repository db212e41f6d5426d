#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Gives its object's text, on a canvas or in the world, the localised wording of a key.
class UITextLookup : public Component {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnTextLocalised() = 0;
    };

    static void Describe(Fields<UITextLookup>& fields);

    void SetText(std::string key);
    void SetDelegate(IDelegate* delegate) { m_delegate = delegate; }
    /// Does nothing until the key has changed.
    void LookupText();
    void SetLocalisedText(std::string value) const;

private:
    void OnCreate() override { LookupText(); }

    std::string m_stringKey;
    std::string m_prevStringKey;
    Ref<IDelegate> m_delegate;
};

} // namespace pw
