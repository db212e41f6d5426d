/*
 * Stands in the analytics manager as a provider and stores the data of each event it is handed,
 * for a test to look up by event name.
 */
#pragma once

#include "analytics/AnalyticsManager.h"
#include "core/Ruzevore.h"
#include "core/analytics/BaseSchema.h"

namespace pw {

/// Keeps what the installed analytics manager sends.
struct EventRecorder : BaseProvider {
    // The manager takes ownership, so the pointer is taken before the move, and the result must
    // not be used after the manager is gone. The installed analytics must be an AnalyticsManager,
    // or the cast throws std::bad_cast.
    static Ref<EventRecorder> Attach() {
        auto owned = std::make_unique<EventRecorder>();
        const Ref<EventRecorder> recorder = owned.get();
        dynamic_cast<AnalyticsManager&>(*Ruzevore::Analytics()).RegisterProvider(std::move(owned));
        return recorder;
    }

    std::vector<JsonTable> Named(std::string_view name) const {
        // Filters a copy, so records keeps all events in the order they came.
        std::vector<JsonTable> found = records;
        std::erase_if(found, [&](const JsonTable& record) { return record["event_info_type"].Text() != name; });
        return found;
    }

    /// One text of each event of that name.
    std::vector<std::string> Texts(std::string_view name, std::string_view key) const {
        std::vector<std::string> texts;
        for (const JsonTable& record : Named(name)) {
            texts.push_back(record[key].Text());
        }
        return texts;
    }

    void LogEventInternal(const BaseSchema& schema) override { records.push_back(schema.GetDataDictionary()); }
    void FlushSession() override { ++flushes; }

    std::vector<JsonTable> records;
    int flushes = 0;
};

} // namespace pw
