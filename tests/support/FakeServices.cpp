/*
 * Holds the longer bodies of the fake services: ending HTTP calls, naming languages and answering
 * requests for the advertising ID.
 */
#include "support/FakeServices.h"

namespace pw {

void FakeHttpClient::Abort(const HttpCall& call) {
    for (std::size_t index = 0; index < calls.size(); ++index) {
        if (calls[index].get() == &call && !call.isDone) {
            // An aborted call ends like a failed connection, and one already answered keeps its
            // result.
            Answer(index, 0);
        }
    }
}

void FakeHttpClient::Answer(std::size_t index, int status, std::string body) {
    HttpCall& call = *calls.at(index);
    call.isDone = true;
    call.progress = 1;
    call.status = status;
    call.body = std::move(body);
    if (status == 0 || status >= 400) {
        call.error = status == 0 ? "No connection" : "HTTP " + std::to_string(status);
    }
}

std::optional<std::string> FakeDevice::LanguageName(std::string_view tag) const {
    const std::map<std::string_view, std::string> names{{"en", "English"}, {"fr", "French"}, {"de", "German"}};
    // Only the part before the dash counts: "en-GB" is looked up as "en", and a tag without a dash
    // is taken whole.
    const auto name = names.find(tag.substr(0, tag.find('-')));
    return name == names.end() ? std::nullopt : std::optional(name->second);
}

void FakeDevice::Poll() {
    // The list is emptied first, so a request made from within an answer waits for the next Poll
    // and does not disturb this loop.
    for (const auto& answer : std::exchange(waiting, {})) {
        answer(advertisingId);
    }
}

} // namespace pw
