#pragma once

#include "base/Statics.h"
#include "engine/fields/TypeInfo.h"
#include "engine/resources/Resources.h"

#include <filesystem>

namespace pw {

/// The base of an asset type T of which the game has one, in a file named after the type.
template <class T>
class GenericConfig : public Asset {
public:
    static constexpr const char* CONFIG_LOCATION_OLD = "Configs";

    /// Loads it on first use. None when there is no such file.
    static const std::shared_ptr<T>& Instance() {
        if (!*s_instance) {
            Load();
        }
        return *s_instance;
    }

    static void SetInstance(std::shared_ptr<T> instance) { *s_instance = std::move(instance); }

    static void Load() {
        const std::string name(TypeInfo::Of(typeid(T)).Name());
        const std::shared_ptr<T> atRoot = Resources::Load<T>(name);
        SetInstance(atRoot ? atRoot : Resources::Load<T>(CONFIG_LOCATION_OLD + ("/" + name)));
    }

    static void ValidateDirectory(const std::filesystem::path& path) { std::filesystem::create_directories(path); }

private:
    static inline Static<std::shared_ptr<T>> s_instance;
};

} // namespace pw
