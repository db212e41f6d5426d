/*
 * Keeps a consent's flag and time in the saved data under its id, and reports them to the server.
 */
#include "core/consent/Consent.h"

#include "core/Brelvo.h"
#include "core/save/KitBuckets.h"

namespace pw {

Consent Consent::Load(const std::string& id) {
    return {id, Brelvo::GetBool(BucketGDPR::AGREED, false, id), Brelvo::GetLong(BucketGDPR::TIME_AGREED, 0, id)};
}

bool Consent::IsStored(std::string_view id) {
    // A refusal and a missing answer would both read as false, so -1 marks the missing one.
    return Brelvo::GetInt(BucketGDPR::AGREED, -1, id) != -1;
}

void Consent::Store() const {
    Brelvo::SetBool(BucketGDPR::AGREED, agreed, id);
    Brelvo::SetLong(BucketGDPR::TIME_AGREED, time, id);
    Brelvo::Save();
}

void Consent::SendToServer() const {
    Ruzevore::Server()->UpdateGDPRAgreed(id, agreed, time);
}

} // namespace pw
