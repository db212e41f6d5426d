/*
 * Types a message by appending one step at a time to what the label already shows. SetText stops
 * the earlier routine, clears the label and starts TypeOut, which works through its own copy of
 * the message and runs the callback at the end. m_message keeps the whole text, so that
 * FinishMessage can show it at any point.
 */
#include "kit/widgets/TextWriter.h"

#include "base/Utf8.h"
#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"

namespace pw {
namespace {

/// How many bytes to show next: one character, or all that a one-letter tag such as <b> encloses.
std::size_t NextStepLength(std::string_view rest, bool isRichText) {
    if (isRichText && rest.size() > 2 && rest[0] == '<' && rest[2] == '>') {
        constexpr std::size_t CLOSING_TAG_LENGTH = 4;
        // In "<b>hi</b> you" the closing tag starts at byte 5, so the step is 5 + 4 = 9 bytes and
        // the label never holds half a tag pair. A tag that is not closed is typed character by
        // character.
        const std::size_t closing = rest.find(std::string("</") + rest[1]);
        if (closing != std::string_view::npos && closing + CLOSING_TAG_LENGTH <= rest.size()) {
            return closing + CLOSING_TAG_LENGTH;
        }
    }
    const std::size_t length = rest.size();
    Utf8::TakeFirst(rest);
    return length - rest.size();
}

} // namespace

PW_REGISTER(TextWriter);

void TextWriter::Describe(Fields<TextWriter>& fields) {
    fields.Add("textComp", &TextWriter::m_textComp);
    fields.Add("sound", &TextWriter::m_sound);
    fields.Action("FinishMessage", &TextWriter::FinishMessage);
    fields.Action("ClearMessage", &TextWriter::ClearMessage);
}

void TextWriter::SetText(std::string text, float typeSpeed, Callback<> callback) {
    // An earlier routine left running would append its own letters to the same label.
    StopAllRoutines();
    ClearMessage();
    m_message = std::move(text);
    StartRoutine(TypeOut(typeSpeed, std::move(callback)));
}

void TextWriter::FinishMessage() {
    StopAllRoutines();
    m_textComp->SetText(m_message);
}

void TextWriter::ClearMessage() {
    m_textComp->SetText("");
}

void TextWriter::OnCreate() {
    if (!m_textComp) {
        m_textComp = GetComponent<Text>();
    }
}

Routine TextWriter::TypeOut(float typeSpeed, Callback<> callback) {
    for (std::string rest = m_message; !rest.empty();) {
        const std::size_t length = NextStepLength(rest, m_textComp->IsRichText());
        // Appends to the label and not to a stored prefix, so after ClearMessage only the letters
        // still to come appear.
        m_textComp->SetText(m_textComp->GetText() + rest.substr(0, length));
        rest.erase(0, length);
        Chatter();
        co_await Seconds(typeSpeed);
    }
    callback();
}

void TextWriter::Chatter() {
    // Flips at each step, so every second one is voiced. The flag carries over from one message to
    // the next.
    if (std::exchange(m_sound, !m_sound)) {
        Ruzevore::Audio()->PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().Talk);
    }
}

} // namespace pw
