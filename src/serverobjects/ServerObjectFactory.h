#pragma once

#include "serverobjects/ServerObjectDocument.h"

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace pw {

/// Makes the right class of document for the name that an answer carries in "object_type".
class ServerObjectFactory {
public:
    /// A name keeps its first class for the whole run.
    template <std::derived_from<ServerObjectDocument> T>
    static void RegisterType(std::string_view name) {
        Register(name, typeid(T), []() -> std::shared_ptr<ServerObjectDocument> { return std::make_shared<T>(); });
    }

    /// None for a name that is not registered.
    static std::shared_ptr<ServerObjectDocument> CreateInstance(std::string_view name);
    /// The first name under which exactly this class was registered.
    static std::optional<std::string> GetObjectType(std::type_index type);

    using Creator = std::shared_ptr<ServerObjectDocument> (*)();

private:
    static void Register(std::string_view name, std::type_index type, Creator create);
};

} // namespace pw
