/*
 * Passes questions about consent, and the back-end's record, to the consent manager. Before the
 * boot the questions are answered with false and a record is dropped, so false can also mean "not
 * known yet".
 */
#include "core/facade/GDPRAccess.h"

#include "core/consent/GDPRManager.h"

namespace pw {

bool GDPRAccess::HasGivenConsent() const {
    return m_manager && m_manager->HasGivenConsent();
}

bool GDPRAccess::HasAnsweredGDPR() const {
    return m_manager && m_manager->HasAnsweredGDPR();
}

bool GDPRAccess::DoesGDPRApply() const {
    return m_manager && m_manager->DoesGDPRApply();
}

void GDPRAccess::SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record) {
    if (m_manager) {
        m_manager->SetConsentRecord(std::move(record));
    }
}

} // namespace pw
