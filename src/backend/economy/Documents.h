#pragma once

#include "backend/cache/ResponseObjectHandler.h"

#include <algorithm>
#include <limits>

namespace pw {

/// What the economy's managers share for reading the back-end's documents.
template <class T>
using Documents = std::vector<std::shared_ptr<T>>;

/// The hits of that class, in the answer's order.
template <class T>
Documents<T> HitsOf(const ResponseObjectHandler& answer) {
    Documents<T> hits;
    for (const std::string& id : answer.GetOrder()) {
        if (auto hit = answer.GetHit<T>(id)) {
            hits.push_back(std::move(hit));
        }
    }
    return hits;
}

/// The one document that an answer is about, which may come as its first hit or as a helper.
template <class T>
std::shared_ptr<T> SubjectOf(const std::optional<ResponseObjectHandler>& answer) {
    if (!answer) {
        return nullptr;
    }
    const auto hit = answer->GetHitFromIndex<T>(0);
    return hit ? hit : answer->GetHelperObject<T>();
}

/// The first document whose field holds that text, or null.
template <class T, class Owner>
std::shared_ptr<T> FirstWith(const Documents<T>& documents, std::string Owner::* field, const std::string& text) {
    const auto found = std::ranges::find_if(documents, [&](const auto& one) { return one && (*one).*field == text; });
    return found == documents.end() ? nullptr : *found;
}

/// Balances are summed in 64 bits, and stop at the ends of an int on their way out.
inline int SaturateBalance(std::int64_t sum) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

} // namespace pw
