#pragma once

#include "base/Tracked.h"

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

    void Sweep() {
        std::erase_if(m_values, [](const auto& entry) { return !entry.first.IsAlive(); });
    }

private:
    struct Hash {
        std::size_t operator()(Lifetime life) const { return life.Index(); }
    };

    std::unordered_map<Lifetime, Value, Hash> m_values;
};

} // namespace pw
