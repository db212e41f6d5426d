/*
 * Points the beam at the reticle and sets its length.
 */
#include "game/patrol/scanner/ScanBeam.h"

#include "engine/fields/Fields.h"

#include <algorithm>

namespace pw {

PW_REGISTER(ScanBeam);

void ScanBeam::Describe(Fields<ScanBeam>& fields) {
    fields.Add("reticle", &ScanBeam::m_reticle);
    fields.Add("gap", &ScanBeam::m_gap);
}

void ScanBeam::OnLateUpdate() {
    Object().LookAt(m_reticle->Position());
    const float reach = glm::distance(Object().Position(), m_reticle->Position());
    // With a gap of 2, a reach of 10 gives 8, but a reach of 3 gives 1.5, as half the reach is the
    // least.
    Object().SetLocalScale({1, 1, std::max(reach - m_gap, reach * 0.5f)});
}

} // namespace pw
