#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace pw {

/// The identity of a prototype that has no back-end record yet, for the analytics and attribution services.
struct PrototypeConfig : Component {
    static void Describe(Fields<PrototypeConfig>& fields);

    std::string secretHash;
    std::string itunesAppID;
};

} // namespace pw
