/*
 * Hands out table entries to lifetimes and takes them back. Ending a life raises its entry's
 * generation, so every copy of that lifetime reads as dead, and frees the entry for reuse.
 */
#include "base/Tracked.h"

#include <vector>

namespace pw {
namespace {

// Entry 0 is never handed out, and never matches the generation 0 of an unset lifetime.
std::uint32_t s_unsetGeneration = 1;

struct LifetimeTable {
    std::vector<std::uint32_t> generations{s_unsetGeneration};
    std::vector<std::uint32_t> free;
};

LifetimeTable& Lifetimes() {
    [[clang::no_destroy]] static LifetimeTable table;
    return table;
}

} // namespace

std::uint32_t* Lifetime::s_generations = &s_unsetGeneration;

Lifetime Lifetime::Begin() {
    LifetimeTable& table = Lifetimes();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Adding an entry may have moved the array that IsAlive reads.
        s_generations = table.generations.data();
    }
    Lifetime life;
    life.m_index = table.free.back();
    life.m_generation = s_generations[life.m_index];
    table.free.pop_back();
    return life;
}

void Lifetime::End() const {
    // A tracked object may expire before its destructor ends it again, and the entry must be freed
    // only once.
    if (IsAlive()) {
        ++s_generations[m_index];
        Lifetimes().free.push_back(m_index);
    }
}

} // namespace pw
