#pragma once

#include "base/Tracked.h"

#include <functional>
#include <unordered_map>

namespace pw {

/// Keeps a value for each of some tracked objects, from its first use until a sweep finds the object gone.
template <class Value>
class GpuCache {
public:
    template <class... Arguments>
    Value& Of(const Tracked& owner, const Arguments&... arguments) {
        return m_values.try_emplace(owner.Life(), arguments...).first->second;
    }

    /// Also drops the values that the predicate picks; they are made again on their next use.
    void Sweep(const std::function<bool(Value&)>& isUnwanted = {}) {
        for (auto entry = m_values.begin(); entry != m_values.end();) {
            const bool isDropped = !entry->first.IsAlive() || (isUnwanted && isUnwanted(entry->second));
            entry = isDropped ? m_values.erase(entry) : std::next(entry);
        }
    }

private:
    struct Hash {
        std::size_t operator()(Lifetime life) const { return life.Index(); }
    };

    std::unordered_map<Lifetime, Value, Hash> m_values;
};

} // namespace pw
