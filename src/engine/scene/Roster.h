#pragma once

#include <algorithm>
#include <vector>

namespace pw {

/// The enabled components of one kind, in the order in which they joined. They add themselves when enabled and remove
/// themselves when disabled, which is safe also during a walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (m_members.size() == m_members.capacity()) {
            CloseGaps();
        }
        m_members.push_back(&member);
    }

    void Remove(const T& member) {
        // Searched from the back: what joined last usually leaves first.
        const auto slot = std::find(m_members.rbegin(), m_members.rend(), &member);
        if (slot != m_members.rend()) {
            *slot = nullptr;
            m_hasGaps = true;
        }
    }

    /// Members that join during the walk are visited too.
    template <class Visitor>
    void ForEach(Visitor&& visit) {
        CloseGaps();
        ++m_walks;
        for (std::size_t index = 0; index < m_members.size(); ++index) {
            if (T* member = m_members[index]) {
                visit(*member);
            }
        }
        --m_walks;
    }

private:
    void CloseGaps() {
        if (m_hasGaps && m_walks == 0) {
            std::erase(m_members, nullptr);
            m_hasGaps = false;
        }
    }

    std::vector<T*> m_members;
    int m_walks = 0;
    bool m_hasGaps = false;
};

} // namespace pw
