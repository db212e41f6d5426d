#pragma once

#include "engine/scene/Component.h"
#include "game/common/Stage.h"

namespace pw {

class Image;
class Sprite;
class Text;

/// One answer of a story decision. A press is felt, heard and counted, passes an advert point, and is then sent as
/// the decision; presses after the first are ignored.
class ChoiceButton : public Component {
public:
    static void Describe(Fields<ChoiceButton>& fields);

    void SetupButton(const std::string& text, Stage::StagePassStates state);
    /// None hides the picture, and the caption takes the whole button.
    void SetIcon(const std::shared_ptr<Sprite>& sprite);
    void Button_Pressed();
    /// Takes a press again: its row is shown anew.
    void Rearm() { m_pressed = false; }

    Stage::StagePassStates PassState() const { return m_passState; }

private:
    Ref<Text> m_text;
    Ref<Image> m_icon;
    Stage::StagePassStates m_passState = Stage::StagePassStates::NEXT_STAGE;
    bool m_pressed = false;
};

} // namespace pw
