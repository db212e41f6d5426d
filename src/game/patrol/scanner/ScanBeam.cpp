#include "game/patrol/scanner/ScanBeam.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(ScanBeam);

void ScanBeam::Describe(Fields<ScanBeam>& fields) {
    fields.Add("reticle", &ScanBeam::m_reticle);
}

void ScanBeam::OnLateUpdate() {
    Object().LookAt(m_reticle->Position());
    Object().SetLocalScale({1, 1, glm::distance(Object().Position(), m_reticle->Position())});
}

} // namespace pw
