#pragma once

#include <string>

namespace pw {

class JsonTable;

/// Appends an event's record as one JSON object without white space. A number that is not finite is left out.
void AppendRecordJson(std::string& text, const JsonTable& record);

} // namespace pw
