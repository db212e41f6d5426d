#pragma once

#include <memory>
#include <string_view>

namespace pw {

/// A plain record that can be read from JSON text. Any record of a type serves as the prototype for reading another.
struct ServerData {
    virtual ~ServerData() = default;
    virtual std::shared_ptr<ServerData> CreateFromJSON(std::string_view /*jsonString*/) const { return nullptr; }
};

} // namespace pw
