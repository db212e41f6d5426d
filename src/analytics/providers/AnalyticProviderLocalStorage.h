#pragma once

#include "base/json/Json.h"

#include <vector>

namespace pw {

/// Unsent event records, kept in the save data.
class AnalyticProviderLocalStorage {
public:
    void Initialise();
    void SaveEvents(const std::vector<JsonTable>& records);
    /// Skips any that is damaged or empty.
    std::vector<JsonTable> GetAllEvents(bool clear);

private:
    void SetCount(int count);

    int m_numPages = 0;
};

} // namespace pw
