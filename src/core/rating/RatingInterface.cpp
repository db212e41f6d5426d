/*
 * Registers the component and binds its pop-up template under the name "prefabRatingPopUp".
 */
#include "core/rating/RatingInterface.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(RatingInterface);

void RatingInterface::Describe(Fields<RatingInterface>& fields) {
    fields.Add("prefabRatingPopUp", &RatingInterface::m_prefabRatingPopUp);
}

} // namespace pw
