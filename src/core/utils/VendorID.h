#pragma once

#include <string>

namespace pw {

/// The id of this install, which is made once and then kept in the save data.
namespace VendorID {

std::string Get();
/// For a device that has no identifier of its own.
std::string GetRandomVendorID();

} // namespace VendorID

} // namespace pw
