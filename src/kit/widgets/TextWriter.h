#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Text;

/// Types a message into a label letter by letter, chattering as it goes.
class TextWriter : public Component {
public:
    static constexpr float DEFAULT_TYPE_SPEED = 0.015f; // seconds for each letter

    static void Describe(Fields<TextWriter>& fields);

    void SetText(std::string text, float typeSpeed = DEFAULT_TYPE_SPEED, Callback<> callback = {});
    /// Shows it all at once, and drops the callback.
    void FinishMessage();
    /// Typing that is under way goes on.
    void ClearMessage();

private:
    void OnCreate() override;

    Routine TypeOut(float typeSpeed, Callback<> callback);
    void Chatter();

    Ref<Text> m_textComp;
    bool m_sound = false; // whether the next letter is voiced
    std::string m_message;
};

} // namespace pw
