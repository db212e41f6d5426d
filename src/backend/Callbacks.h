#pragma once

#include "core/facade/ServerAccess.h"

namespace pw {

/// Gets the answer, which is null only for a request with a URL override.
using AnswerCallback = ServerAccess::OnAnswer;
/// Gets a table with "code", and usually "status" and sometimes "resources".
using ErrorCallback = ServerAccess::OnError;

} // namespace pw
