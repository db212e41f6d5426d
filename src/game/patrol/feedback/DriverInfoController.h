#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

class AnimatorHelper;
struct Crime;
struct Driver;
class Image;
class Sprite;
class Text;

/// The driver's card: a mugshot, the plate, and one line for each entry of the record. A line's tint and its mark both
/// tell how bad the entry is, so that the record reads without colour as well.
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
    void SetText(std::size_t line, const Crime& crime) const;

    std::vector<Ref<Text>> m_onScreenText;
    std::vector<Ref<Image>> m_backgrounds;
    Ref<Image> m_charactersImage;
    Color m_goodColor;
    Color m_normalColor;
    Color m_badColor;
    /// For every line, when colour coding is off.
    Color m_neutralColor;
    Ref<AnimatorHelper> m_animatorHelper;
    /// One for each line, and the marks for a good, a minor and a serious entry, in colour and plain.
    std::vector<Ref<Image>> m_marks;
    std::vector<std::shared_ptr<Sprite>> m_markSprites;
    std::vector<std::shared_ptr<Sprite>> m_plainMarkSprites;
    Ref<Text> m_numberPlate;

    bool m_isOpen = false;
    bool m_hasMovedRight = false;
};

} // namespace pw
