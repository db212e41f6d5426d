#pragma once

#include "core/ui/PopUpBase.h"

#include <string>

namespace pw {

class Text;

/// Tells the player one thing, by default that there is no connection.
class PopUpInfo : public PopUpBase {
public:
    static void Describe(Fields<PopUpInfo>& fields);

    void Init(const std::string& bodyTextOverride);

private:
    void OnCreate() override;

    Ref<Text> m_bodyText;
};

} // namespace pw
