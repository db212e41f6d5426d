#pragma once

#include <cstdint>

namespace pw {

/// Names one life of one object: an index into a table, and the generation that the entry had at the time.
class Lifetime {
public:
    bool IsAlive() const { return s_generations[m_index] == m_generation; }
    /// False for a default-constructed value, which never named anything.
    bool IsSet() const { return m_index != 0; }
    std::uint32_t Index() const { return m_index; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End() const;

    static std::uint32_t* s_generations;

    std::uint32_t m_index = 0;
    std::uint32_t m_generation = 0;
};

/// The base of everything that a Ref, a Callback or an Event can outlive safely. Main thread only.
class Tracked {
public:
    Tracked() : m_life(Lifetime::Begin()) {}
    virtual ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime Life() const { return m_life; }

protected:
    /// Makes every reference read as none, ahead of the destructor.
    void Expire() { m_life.End(); }

private:
    Lifetime m_life;
};

} // namespace pw
