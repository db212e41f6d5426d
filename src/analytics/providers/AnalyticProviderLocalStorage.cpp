/*
 * Keeps event records in the save data as numbered JSON texts, with a count that says how many are
 * valid. Initialise must run first, or new records would overwrite stored ones from page 0.
 */
#include "analytics/providers/AnalyticProviderLocalStorage.h"

#include "analytics/providers/RecordJson.h"
#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "core/save/KitBuckets.h"

namespace pw {

void AnalyticProviderLocalStorage::Initialise() {
    m_numPages = Ruzevore::Core()->GetInt(BucketAnalyticsProviderLocalStorage::ITEM_COUNT);
}

void AnalyticProviderLocalStorage::SaveEvents(const std::vector<JsonTable>& records) {
    // Appends after the stored pages: with a count of 2, two records go to pages 2 and 3 and the
    // count becomes 4. The count is set last, once the pages it covers are written.
    int page = m_numPages;
    for (const JsonTable& record : records) {
        std::string text;
        AppendRecordJson(text, record);
        Ruzevore::Core()->SetString(BucketAnalyticsProviderLocalStorage::ITEM_JSON, text, std::to_string(page++));
    }
    SetCount(page);
}

std::vector<JsonTable> AnalyticProviderLocalStorage::GetAllEvents(bool clear) {
    std::vector<JsonTable> records;
    for (int page = 0; page < m_numPages; ++page) {
        const Json record = JSON::JsonDecode(
            Ruzevore::Core()->GetString(BucketAnalyticsProviderLocalStorage::ITEM_JSON, "", std::to_string(page)));
        if (!record.Table().empty()) {
            records.push_back(record.Table());
        }
    }
    if (clear) {
        // Only the count is reset. The old texts stay until later saves write over them, but are
        // no longer read.
        SetCount(0);
    }
    return records;
}

void AnalyticProviderLocalStorage::SetCount(int count) {
    m_numPages = count;
    Ruzevore::Core()->SetInt(BucketAnalyticsProviderLocalStorage::ITEM_COUNT, count);
}

} // namespace pw
