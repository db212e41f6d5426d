#pragma once

#include "backend/queue/Request.h"

namespace pw {

struct AuthDetails;

/// How a request is addressed, and how it says and proves whom it comes from.
namespace AuthPayload {

std::string CreateAuthURLPrefix(const std::string& baseURI, const Request& request);
/// Signs the request, if there is a key yet. None when its arguments cannot be written as JSON.
std::optional<JsonTable> CreateAuthPayload(Request& request, const std::string& url, const AuthDetails& auth);
/// As a query string.
std::string SerializePayload(const JsonTable& payload);

} // namespace AuthPayload
} // namespace pw
