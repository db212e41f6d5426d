#pragma once

#include "base/EnumNames.h"
#include "base/math/AnimationCurve.h"
#include "base/math/Color.h"
#include "engine/fields/References.h"
#include "engine/resources/Resources.h"

#include <map>
#include <optional>

/// How each kind of value is read from a file, and how its references follow a copy. A type of your own either has a
/// `Describe`, or has its own `ReadValue` (and `Remap`, if it holds references) beside it.
namespace pw {

template <class T>
const FieldList& FieldsOf();

template <class T>
concept HasDescribe = requires { &T::Describe; };

void ReadValue(bool& value, const DataNode& node, const ReadScope& scope);
void ReadValue(int& value, const DataNode& node, const ReadScope& scope);
void ReadValue(std::int64_t& value, const DataNode& node, const ReadScope& scope);
void ReadValue(float& value, const DataNode& node, const ReadScope& scope);
void ReadValue(double& value, const DataNode& node, const ReadScope& scope);
void ReadValue(std::string& value, const DataNode& node, const ReadScope& scope);
/// A list of numbers, or one number for all of them.
void ReadValue(Vec2& value, const DataNode& node, const ReadScope& scope);
void ReadValue(Vec3& value, const DataNode& node, const ReadScope& scope);
void ReadValue(Vec4& value, const DataNode& node, const ReadScope& scope);
/// Euler angles.
void ReadValue(Quat& value, const DataNode& node, const ReadScope& scope);
/// "#rrggbb", "#rrggbbaa", or three or four numbers.
void ReadValue(Color& value, const DataNode& node, const ReadScope& scope);
/// A list of keys: [time, value] joins its neighbours with straight lines; a slope, or an in and an out slope, may
/// follow.
void ReadValue(AnimationCurve& value, const DataNode& node, const ReadScope& scope);
void ReadValue(Layer& value, const DataNode& node, const ReadScope& scope);
/// "All", or a list of names; with "All" first, the rest are left out.
void ReadValue(LayerMask& value, const DataNode& node, const ReadScope& scope);

int ReadEnum(const DataNode& node, std::span<const std::string_view> names);
std::shared_ptr<Asset> ReadAsset(const DataNode& node, Resources::Importer import, const std::type_info& type);

template <class T>
    requires std::is_enum_v<T>
void ReadValue(T& value, const DataNode& node, const ReadScope&) {
    value = static_cast<T>(ReadEnum(node, ENUM_NAMES<T>));
}

template <class T>
void ReadValue(Ref<T>& value, const DataNode& node, const ReadScope& scope) {
    if (node.IsNull()) {
        value = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
        value = ResolveObject(node, scope);
    } else {
        const auto matches = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
        value = dynamic_cast<T&>(ResolveComponent(node, scope, typeid(T), matches));
    }
}

/// A resource path, or the asset itself written in place.
template <std::derived_from<Asset> T>
void ReadValue(std::shared_ptr<T>& value, const DataNode& node, const ReadScope&) {
    value = std::dynamic_pointer_cast<T>(ReadAsset(node, &T::Import, typeid(T)));
    if (!value && !node.IsNull()) {
        node.Fail("this is the wrong kind of asset");
    }
}

template <HasDescribe T>
void ReadValue(T& value, const DataNode& node, const ReadScope& scope) {
    FieldsOf<T>().Read(&value, node, scope);
}

template <class T>
void ReadValue(std::optional<T>& value, const DataNode& node, const ReadScope& scope) {
    if (node.IsNull()) {
        value.reset();
    } else {
        ReadValue(value ? *value : value.emplace(), node, scope);
    }
}

template <class T>
void ReadValue(std::vector<T>& list, const DataNode& node, const ReadScope& scope) {
    list.clear();
    for (const DataNode& item : node.Items()) {
        T value{};
        ReadValue(value, item, scope);
        list.push_back(std::move(value));
    }
}

template <class T, std::size_t N>
void ReadValue(std::array<T, N>& list, const DataNode& node, const ReadScope& scope) {
    if (node.Items().size() != N) {
        node.Fail("expected " + std::to_string(N) + " items");
    }
    for (std::size_t index = 0; index < N; ++index) {
        ReadValue(list[index], node.Items()[index], scope);
    }
}

/// Keys are texts or the names of an enum. Entries that the file does not name are kept.
template <class Key, class T, class Compare>
void ReadValue(std::map<Key, T, Compare>& table, const DataNode& node, const ReadScope& scope) {
    for (const DataNode& member : node.Members()) {
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<Key> key = ParseEnum<Key>(member.Key());
            if (!key) {
                member.Fail("unknown name");
            }
            ReadValue(table[*key], member, scope);
        } else {
            ReadValue(table[member.Key()], member, scope);
        }
    }
}

template <class T>
void Remap(Ref<T>& value, const Counterparts& counterparts) {
    value = counterparts.Of(value);
}

template <class T>
void Remap(T& value, const Counterparts& counterparts) {
    if constexpr (HasDescribe<T>) {
        FieldsOf<T>().Copy(&value, &value, counterparts);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (auto& entry : value) {
            Remap(entry.second, counterparts);
        }
    } else if constexpr (requires { value.has_value(); }) {
        if (value) {
            Remap(*value, counterparts);
        }
    } else if constexpr (requires { requires std::is_class_v<std::ranges::range_value_t<T>>; }) {
        for (auto& item : value) {
            Remap(item, counterparts);
        }
    }
}

/// How many numbers an animator needs for a value of this type.
template <class T>
inline constexpr int NUMBERS_IN = std::is_arithmetic_v<T>                           ? 1
                                  : std::same_as<T, Vec2>                           ? 2
                                  : std::same_as<T, Vec3>                           ? 3
                                  : std::same_as<T, Vec4> || std::same_as<T, Color> ? 4
                                                                                    : 0;

template <class T>
Vec4 ToNumbers(const T& value) {
    Vec4 numbers(0);
    if constexpr (std::same_as<T, Color>) {
        numbers = value.ToVec4();
    } else if constexpr (NUMBERS_IN<T> == 1) {
        numbers.x = static_cast<float>(value);
    } else {
        std::copy_n(&value.x, NUMBERS_IN<T>, &numbers.x);
    }
    return numbers;
}

template <class T>
T FromNumbers(Vec4 numbers) {
    if constexpr (std::same_as<T, Color>) {
        return Color::From(numbers);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(RoundToInt(numbers.x));
    } else if constexpr (NUMBERS_IN<T> == 1) {
        return numbers.x;
    } else {
        return T(numbers);
    }
}

} // namespace pw
