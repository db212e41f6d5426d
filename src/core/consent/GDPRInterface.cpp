/*
 * Registers the component and binds its policy and pop-up template; without the template,
 * GDPRManager shows no pop-up.
 */
#include "core/consent/GDPRInterface.h"

#include "core/consent/GDPRData.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(GDPRInterface);

void GDPRInterface::Describe(Fields<GDPRInterface>& fields) {
    fields.Add("gdprData", &GDPRInterface::m_gdprData);
    fields.Add("prefabGDPR", &GDPRInterface::m_prefabGDPR);
}

} // namespace pw
