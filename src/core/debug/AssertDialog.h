#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace pw {

class Text;

struct ErrorContainer {
    std::string message;
    std::string encrypt; // the message's digest
};

/// Shows one failed assertion, and holds game time until a developer has answered it.
class AssertDialog : public Component {
public:
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Debug/Assert";

    static void Describe(Fields<AssertDialog>& fields);

    /// The ignore callback gets the digest.
    void Initialise(ErrorContainer errorContainer, Callback<> closedCallback, Callback<std::string> ignoreCallback);

private:
    void OnUpdate() override;
    void OnIgnorePressed();
    void OnClosePressed();

    Ref<Text> m_message;

    ErrorContainer m_errorContainer;
    float m_previousTimeScale = 1;
    Callback<> m_closedCallback;
    Callback<std::string> m_ignoreCallback;
};

} // namespace pw
