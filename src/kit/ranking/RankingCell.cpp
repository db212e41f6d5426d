/*
 * Fills one leaderboard row from a competitor and a position. Init may run again on the same cell
 * for another competitor, so what it shows is worked out afresh from its arguments and the stored
 * settings. The name and position texts have to be set, and so do the background and icon while
 * their colour options are on.
 */
#include "kit/ranking/RankingCell.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "kit/ranking/RankedPlayer.h"

namespace pw {

PW_REGISTER(RankingCell);

void RankingCell::Describe(Fields<RankingCell>& fields) {
    fields.Add("pointsFormat", &RankingCell::m_pointsFormat);
    fields.Add("useLocalisation", &RankingCell::m_useLocalisation);
    fields.Add("background", &RankingCell::m_background);
    fields.Add("icon", &RankingCell::m_icon);
    fields.Add("nameText", &RankingCell::m_nameText);
    fields.Add("pointsText", &RankingCell::m_pointsText);
    fields.Add("positionText", &RankingCell::m_positionText);
    fields.Add("fontSizeChangePerPosition", &RankingCell::m_fontSizeChangePerPosition);
    fields.Add("colorLocalPlayerDifferent", &RankingCell::m_colorLocalPlayerDifferent);
    fields.Add("otherBackgroundColor", &RankingCell::m_otherBackgroundColor);
    fields.Add("playeBackgroundrColor", &RankingCell::m_playeBackgroundrColor);
    fields.Add("otherTextColor", &RankingCell::m_otherTextColor);
    fields.Add("playerTextColor", &RankingCell::m_playerTextColor);
    fields.Add("colorWinningPositions", &RankingCell::m_colorWinningPositions);
    fields.Add("firstColor", &RankingCell::m_firstColor);
    fields.Add("secondColor", &RankingCell::m_secondColor);
    fields.Add("thirdColor", &RankingCell::m_thirdColor);
    fields.Add("normalColor", &RankingCell::m_normalColor);
}

void RankingCell::Init(const RankedPlayer& player, int position) {
    ShowName(player.GetName(), position);
    m_positionText->SetText(std::to_string(position + 1));
    if (m_pointsText) {
        m_pointsText->SetText(Brelvo::GetLocalisedText(m_pointsFormat, player.Points()));
    }
    // With the option off, the background and name keep whatever colours they already have.
    if (m_colorLocalPlayerDifferent) {
        m_background->SetColor(player.IsLocalPlayer() ? m_playeBackgroundrColor : m_otherBackgroundColor);
        m_nameText->SetColor(player.IsLocalPlayer() ? m_playerTextColor : m_otherTextColor);
    }
    if (m_colorWinningPositions) {
        m_icon->SetColor(ColourOfPosition(position));
    }
}

void RankingCell::ShowName(const std::string& name, int position) {
    // Only the first call reads the size from the text. Later calls would find a size already
    // reduced, and the name would shrink with each refresh.
    m_winnersFontSize = m_winnersFontSize.value_or(m_nameText->GetFontSize());
    m_nameText->SetText(name);
    // From a size of 40 and a change of 4, position 3 gets 28. Position 12 would get -8 and is
    // held at 1.
    m_nameText->SetFontSize(
        std::max(*m_winnersFontSize - static_cast<float>(position * m_fontSizeChangePerPosition), 1.0f));
}

Color RankingCell::ColourOfPosition(int position) const {
    switch (position) {
    case 0: return m_firstColor;
    case 1: return m_secondColor;
    case 2: return m_thirdColor;
    default: return m_normalColor;
    }
}

} // namespace pw
