/*
 * Writes a record member by member, taking back any member whose value cannot be encoded.
 */
#include "analytics/providers/RecordJson.h"

#include "base/json/JsonCodec.h"

namespace pw {

void AppendRecordJson(std::string& text, const JsonTable& record) {
    text += '{';
    for (const auto& [key, value] : record) {
        // Marks the end before the comma, so that a failed value takes its comma, key and colon
        // with it. For a = NaN and b = 1 the text goes back to "{" and ends as {"b":1}.
        const std::size_t start = text.size();
        if (text.back() != '{') {
            text += ',';
        }
        JSON::JsonEncodeTo(text, Json(key));
        text += ':';
        if (!JSON::JsonEncodeTo(text, value)) {
            text.resize(start);
        }
    }
    text += '}';
}

} // namespace pw
