#pragma once

#include "core/facade/ManagerAccess.h"

#include <memory>

namespace pw {

class GDPRManager;
struct GDPRConsentRecord;

/// The way to the player's consent to data processing.
class GDPRAccess : public ManagerAccess<GDPRManager> {
public:
    bool HasGivenConsent() const;
    bool HasAnsweredGDPR() const;
    bool DoesGDPRApply() const;
    /// What the back-end believes; none when it holds no record.
    void SetConsentRecord(std::shared_ptr<GDPRConsentRecord> record);
};

} // namespace pw
