#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <utility>

/// Questions that can be asked of any list.
namespace pw::Lists {

/// With a key, such as `&Car::id`, it is each item's key that is compared.
template <class Key = std::identity>
bool Contains(const std::ranges::range auto& list, const auto& item, Key key = {}) {
    return std::ranges::find(list, item, key) != std::ranges::end(list);
}

/// Of the first such item; -1 when there is none.
template <class Key = std::identity>
int IndexOf(const std::ranges::random_access_range auto& list, const auto& item, Key key = {}) {
    const auto found = std::ranges::find(list, item, key);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}

bool IsValidIndex(const std::ranges::sized_range auto& list, int index) {
    return index >= 0 && std::cmp_less(index, std::ranges::size(list));
}

} // namespace pw::Lists
