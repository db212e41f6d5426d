#pragma once

#include "core/scene/MonoSingleton.h"
#include "engine/fields/Fields.h"
#include "kit/data/SavedIndex.h"
#include "kit/helpers/ListExtensions.h"

#include <vector>

namespace pw {

/// The base of a singleton T that holds a list of U, and a saved place in it.
template <class T, class U>
class Accessor : public MonoSingleton<T> {
public:
    static void Describe(Fields<Accessor>& fields) {
        fields.Add("list", &Accessor::m_list);
        fields.Add("clamp", &Accessor::m_clamp);
        fields.Add("loop", &Accessor::m_loop);
        fields.Add("loopLastX", &Accessor::m_loopLastX);
    }

    const std::vector<U>& GetList() const { return m_list; }
    void SetList(std::vector<U> list) { m_list = std::move(list); }
    void Add(U item) { m_list.push_back(std::move(item)); }
    void Add(std::vector<U> items) { m_list.insert(m_list.end(), items.begin(), items.end()); }

    /// Removes the first match only.
    void Remove(const U& item) {
        if (const auto found = std::ranges::find(m_list, item); found != m_list.end()) {
            m_list.erase(found);
        }
    }

    void Remove(std::vector<U> items) {
        for (const U& item : items) {
            Remove(item);
        }
    }

    /// Throws when the list is empty, or when the index is outside it and is neither looped nor clamped.
    const U& Get(int index) const { return m_list.at(m_list.empty() ? index : Fit(index)); }
    const U& GetCurrent() const { return Get(GetIndex()); }
    U GetRandom() const { return ListExtensions::GetRandom(m_list); }

    int GetIndex(int defaultValue = 0) const { return m_savedIndex.Get(defaultValue); }
    void SetIndex(int value) { m_savedIndex.Set(value); }
    void IncrementIndex(int increment = 0) { SetIndex(GetIndex() + increment); }

protected:
    void Init() override { m_savedIndex = {SetIndexSaveKey(), SetIndexSaveSubKey(), UseBuckets()}; }

    virtual std::string SetIndexSaveKey() const { return {}; }
    virtual std::string SetIndexSaveSubKey() const { return {}; }
    virtual bool UseBuckets() const { return false; }

    std::vector<U> m_list;
    bool m_clamp = false;
    bool m_loop = true;
    int m_loopLastX = -1; // how many items at the end repeat; -1 for all

private:
    int Fit(int index) const {
        const int count = static_cast<int>(m_list.size());
        if (!m_loop) {
            return m_clamp ? std::min(index, count - 1) : index;
        }
        const int period = m_loopLastX > 0 ? m_loopLastX : count;
        return std::max(index < count ? index : count - period + (index - count) % period, 0);
    }

    SavedIndex m_savedIndex;
};

} // namespace pw
