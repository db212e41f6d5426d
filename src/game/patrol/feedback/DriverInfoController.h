#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class AnimatorHelper;
struct Crime;
struct Driver;
class Image;
class Text;

/// The driver's card: a mugshot, and one coloured line for each entry of the record.
class DriverInfoController : public Component {
public:
    static void Describe(Fields<DriverInfoController>& fields);

    void ShowPanel(const Driver& driver);
    void ClosePanel();
    /// Shows the card without its entrance.
    void ForceShowDriverInfo(const Driver& driver);
    void Hide();
    void MoveToRight();
    Color BadColor() const { return m_badColor; }

private:
    void OnCreate() override;
    void OnDriverShown(const std::shared_ptr<Driver>& driver);
    void OnButtonPressed(PlayerChoice choice, MinigameType type);
    void HideLines();
    void SetText(Text& line, Image& background, const Crime& crime) const;

    std::vector<Ref<Text>> m_onScreenText;
    std::vector<Ref<Image>> m_backgrounds;
    Ref<Image> m_charactersImage;
    Color m_goodColor;
    Color m_normalColor;
    Color m_badColor;
    /// For every line, when colour coding is off.
    Color m_neutralColor;
    Ref<AnimatorHelper> m_animatorHelper;

    bool m_isOpen = false;
    bool m_hasMovedRight = false;
};

} // namespace pw
