#include "analytics/providers/RecordJson.h"

#include "base/json/JsonCodec.h"

namespace pw {

void AppendRecordJson(std::string& text, const JsonTable& record) {
    text += '{';
    for (const auto& [key, value] : record) {
        const std::optional<std::string> encoded = JSON::JsonEncode(value);
        if (!encoded) {
            continue;
        }
        if (text.back() != '{') {
            text += ',';
        }
        text.append(JSON::JsonEncode(key).value_or("")).append(":").append(*encoded);
    }
    text += '}';
}

} // namespace pw
