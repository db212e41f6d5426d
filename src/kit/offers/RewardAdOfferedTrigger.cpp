/*
 * Adds to the count of offered reward ads from two points in the component's life, each behind its
 * own flag.
 */
#include "kit/offers/RewardAdOfferedTrigger.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(RewardAdOfferedTrigger);

void RewardAdOfferedTrigger::Describe(Fields<RewardAdOfferedTrigger>& fields) {
    fields.Add("triggerOnStart", &RewardAdOfferedTrigger::m_triggerOnStart);
    fields.Add("triggerOnEnable", &RewardAdOfferedTrigger::m_triggerOnEnable);
}

void RewardAdOfferedTrigger::OnEnable() {
    if (m_triggerOnEnable) {
        Brelvo::IncreaseRewardAdOfferedCount();
    }
}

void RewardAdOfferedTrigger::OnStart() {
    // The flags are independent: with both set, starting adds to what enabling has counted.
    if (m_triggerOnStart) {
        Brelvo::IncreaseRewardAdOfferedCount();
    }
}

} // namespace pw
