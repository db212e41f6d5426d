#include "core/utils/VendorID.h"

#include "base/math/Random.h"
#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"
#include "core/utils/Encryption.h"
#include "core/utils/TimeUtils.h"
#include "platform/Device.h"
#include "platform/Platform.h"

#include <fmt/format.h>

#include <optional>

namespace pw {

std::string VendorID::Get() {
    if (std::optional<std::string> saved = Ruzevore::Core()->FindString(BucketDevice::VENDOR_ID)) {
        return *std::move(saved);
    }
    const std::string& identifier = Platform::Get().device.Facts().uniqueIdentifier;
    std::string id = identifier == "n/a" ? GetRandomVendorID() : Encryption::CalculateMD5Hash(identifier);
    Ruzevore::Core()->SetString(BucketDevice::VENDOR_ID, id);
    return id;
}

std::string VendorID::GetRandomVendorID() {
    const std::string seed = fmt::format("{}{}", TimeUtils::GetEpochTimeMills(), Random::Value());
    return "com.larkmoor.dunmarsh:" + Encryption::CalculateMD5Hash(seed);
}

} // namespace pw
