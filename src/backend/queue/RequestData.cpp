#include "backend/queue/RequestData.h"

#include "base/json/JsonCodec.h"
#include "core/utils/TimeUtils.h"

namespace pw {

RequestData::RequestData() : time(TimeUtils::GetEpochTimeMills()) {}

JsonTable RequestData::GenerateHashTable() const {
    return {{"args", args}, {"time", time}, {"uri", uri}};
}

std::optional<std::string> RequestData::GetJson() const {
    return JSON::JsonEncode(GenerateHashTable());
}

void RequestData::FromHashtable(const JsonTable& table) {
    args = table["args"].Table();
    time = table["time"].Integer().value_or(0);
    uri = table["uri"].Text();
}

} // namespace pw
