/*
 * Builds the data of one upgrade from the settings and answers for its value under a cap. From
 * copies the plain fields and then each group that is present, so that an absent group leaves the
 * part's defaults standing.
 */
#include "game/rewards/features/upgrades/UpgradeData.h"

#include "engine/fields/Fields.h"

namespace pw {
namespace {

// type_identity_t leaves Settings to be deduced from the group alone, since the part is of a
// derived type. Only the base is assigned, so manualEntry stays empty in data built from settings.
template <class Settings>
void CopyIfPresent(const Group<Settings>& group, std::type_identity_t<Settings>& part) {
    if (group) {
        part = *group;
    }
}

} // namespace

PW_REGISTER(UpgradeData);

void UpgradeData::Describe(Fields<UpgradeData>& fields) {
    fields.Add("costFormat", &UpgradeData::costFormat);
    fields.Add("benefitFormat", &UpgradeData::benefitFormat);
    fields.Add("name", &UpgradeData::name);
    fields.Add("cost", &UpgradeData::cost);
    fields.Add("value", &UpgradeData::value);
    fields.Add("levelCap", &UpgradeData::levelCap);
    fields.Add("decayData", &UpgradeData::decayData);
    fields.Add("freeUpgradeAfterUpgrading", &UpgradeData::freeUpgradeAfterUpgrading);
    fields.Add("order", &UpgradeData::order);
}

std::shared_ptr<UpgradeData> UpgradeData::From(const GameSettings::UpgradeSettings& settings) {
    auto data = std::make_shared<UpgradeData>();
    data->costFormat = settings.costFormat;
    data->benefitFormat = settings.benefitFormat;
    data->name = settings.upgradeName;
    CopyIfPresent(settings.cost, data->cost);
    CopyIfPresent(settings.value, data->value);
    CopyIfPresent(settings.levelCapSettings, data->levelCap);
    CopyIfPresent(settings.decaySettings, data->decayData);
    data->freeUpgradeAfterUpgrading = settings.freeUpgradeAfterUpgrading;
    data->order = settings.order;
    return data;
}

float UpgradeData::GetValue(int level, bool capped) const {
    // With an internal cap at 10, level 14 still gives the value of level 10. Passing false for
    // capped gives the value of the level itself.
    return value.At(capped && levelCap.isCapped && levelCap.cappedInternal ? std::min(level, levelCap.maxLevel)
                                                                           : level);
}

} // namespace pw
