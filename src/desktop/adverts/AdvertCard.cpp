/*
 * Runs one full-screen advert from Play until it closes. Play picks a poster, stops game time and
 * starts a countdown in unscaled time. The countdown and Skip both end in Close, which restores
 * game time, destroys the card and reports the result.
 */
#include "desktop/adverts/AdvertCard.h"

#include "engine/fields/Fields.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>

namespace pw {

PW_REGISTER(AdvertCard);

void AdvertCard::Describe(Fields<AdvertCard>& fields) {
    fields.Add("posters", &AdvertCard::m_posters);
    fields.Add("rewardNote", &AdvertCard::m_rewardNote);
    fields.Add("dial", &AdvertCard::m_dial);
    fields.Add("secondsLeft", &AdvertCard::m_secondsLeft);
    fields.Add("duration", &AdvertCard::m_duration);
    fields.Action("Skip", &AdvertCard::Skip);
}

void AdvertCard::Play(int turn, bool promisesReward, Callback<bool> onClosed) {
    for (std::size_t index = 0; index < m_posters.size(); ++index) {
        // The turn wraps round: with three posters, turn 4 shows the one at index 1.
        m_posters[index]->SetActive(index == turn % m_posters.size());
    }
    m_rewardNote->SetActive(promisesReward);
    m_onClosed = std::move(onClosed);
    m_isPlaying = true;
    HoldGameTime();
    StartRoutine(CountDown());
}

Routine AdvertCard::CountDown() {
    const double end = Time::UnscaledNow() + m_duration;
    while (Time::UnscaledNow() < end) {
        const auto left = static_cast<float>(end - Time::UnscaledNow());
        m_dial->SetFillAmount(left / m_duration);
        m_secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(left))));
        co_await NextFrame();
    }
    Close(true);
}

void AdvertCard::OnLateUpdate() {
    HoldGameTime();
}

/// The game still updates behind the card. A scale that it sets meanwhile is the one that it gets back.
void AdvertCard::HoldGameTime() {
    // A scale of 0 is passed over, or the card's own stop would overwrite the saved value on the
    // next frame.
    if (m_isPlaying && Time::Scale() > 0) {
        m_gameTimeScale = Time::Scale();
        Time::SetScale(0);
    }
}

void AdvertCard::Close(bool watched) {
    // Picks up a scale set since the last late update, before the saved one is restored.
    HoldGameTime();
    // The exchange lets only the first close through, so a skipped card is not reported again.
    if (std::exchange(m_isPlaying, false)) {
        Time::SetScale(m_gameTimeScale);
        Object().Destroy();
        m_onClosed.CallOnce(watched);
    }
}

} // namespace pw
