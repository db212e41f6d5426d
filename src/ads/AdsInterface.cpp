/*
 * Registers the component and names its two template fields, so that scene data can fill them in.
 */
#include "ads/AdsInterface.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(AdsInterface);

void AdsInterface::Describe(Fields<AdsInterface>& fields) {
    fields.Add("prefabRewardAdBlocker", &AdsInterface::m_prefabRewardAdBlocker);
    fields.Add("prefabInterstitialClear", &AdsInterface::m_prefabInterstitialClear);
}

} // namespace pw
