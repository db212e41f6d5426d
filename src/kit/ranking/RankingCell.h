/*
 * Holds the parts and settings of a leaderboard row. Two separate switches govern colour: one
 * tells the local player's background and name from the others', and the other tints the icon by
 * position.
 */
#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace pw {

class Image;
class RankedPlayer;
class Text;

/// One row of a leaderboard.
class RankingCell : public Component {
public:
    static void Describe(Fields<RankingCell>& fields);

    /// The winner's position is 0.
    void Init(const RankedPlayer& player, int position);

private:
    static constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};

    void ShowName(const std::string& name, int position);
    Color ColourOfPosition(int position) const;

    std::string m_pointsFormat = "{0}pts"; // a text key, whatever the next field says
    bool m_useLocalisation = false;
    Ref<Image> m_background;
    Ref<Image> m_icon;
    Ref<Text> m_nameText;
    Ref<Text> m_pointsText; // optional
    Ref<Text> m_positionText;
    // Taken off once per position, so 2 makes the name at position 3 smaller by 6. A negative
    // value makes lower places larger.
    int m_fontSizeChangePerPosition = 0;
    bool m_colorLocalPlayerDifferent = false;
    Color m_otherBackgroundColor = Color::BLACK;
    Color m_playeBackgroundrColor = GREY;
    Color m_otherTextColor = Color::BLACK;
    Color m_playerTextColor = GREY;
    bool m_colorWinningPositions = true;
    Color m_firstColor{1, 235 / 255.0f, 4 / 255.0f, 1};
    Color m_secondColor = GREY;
    Color m_thirdColor{1, 0, 1, 1};
    Color m_normalColor = Color::BLACK;

    // Empty until the first Init, then the size the name text had at that moment.
    std::optional<float> m_winnersFontSize;
};

} // namespace pw
