/*
 * Registers the two cosmetic asset types and names the fields that are filled from their data.
 */
#include "game/rewards/cosmetics/CosmeticData.h"

#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(CosmeticData);
PW_REGISTER(ProjectCosmeticData);

void CosmeticData::Describe(Fields<CosmeticData>& fields) {
    fields.Add("clientID", &CosmeticData::clientID);
    fields.Add("localKey", &CosmeticData::localKey);
    fields.Add("gameObject", &CosmeticData::gameObject);
    fields.Add("displayImage", &CosmeticData::displayImage);
    fields.Add("buttonImage", &CosmeticData::buttonImage);
}

void ProjectCosmeticData::Describe(Fields<ProjectCosmeticData>& fields) {
    // Brings in the base type's fields; without it only the icon and the VIP flag would be
    // described for this type.
    fields.Inherit<CosmeticData>();
    fields.Add("icon", &ProjectCosmeticData::icon);
    fields.Add("vip", &ProjectCosmeticData::vip);
}

} // namespace pw
