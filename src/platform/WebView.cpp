/*
 * Turns the text that a page sends into a path and decoded arguments, and supplies the placeholder
 * view for devices without a web view. That view only notes a failure in Load and reports it from
 * the next Poll, as the event contract demands. Once closed, by its owner or by that failure, it
 * reports nothing more.
 */
#include "platform/WebView.h"

#include "base/text/Strings.h"

namespace pw {
namespace {

int HexValue(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

/// "+" is a space, as in a form; a "%" that is not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            // "%2F" gives 2 * 16 + 15 = 47, a slash.
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace

WebViewMessage WebViewMessage::Parse(WebViewChannel channel, std::string_view text) {
    WebViewMessage message{.channel = channel};
    if (const std::size_t scheme = text.find("://"); scheme != std::string_view::npos) {
        text.remove_prefix(scheme + 3);
    }
    const std::size_t question = text.find('?');
    std::string_view path = text.substr(0, question);
    // Stripped before decoding, so "close_ad/" equals "close_ad" while an escaped slash at the end
    // survives.
    while (path.ends_with('/')) {
        path.remove_suffix(1);
    }
    message.path = PercentDecoded(path);
    if (question == std::string_view::npos) {
        return message;
    }
    // Splitting comes before decoding, so an escaped "&" stays inside its value: "a=1%262&b" gives
    // a as "1&2" and b as an empty text. A repeated key keeps its last value.
    for (const std::string& pair : Strings::Split(text.substr(question + 1), '&')) {
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        const std::string key = PercentDecoded(std::string_view(pair).substr(0, equals));
        message.arguments[key] =
            equals == std::string::npos ? "" : PercentDecoded(std::string_view(pair).substr(equals + 1));
    }
    return message;
}

MissingWebView::MissingWebView(glm::ivec2 size, std::string reason) : m_reason(std::move(reason)) {
    m_size = size;
}

void MissingWebView::Load(const std::string& /*url*/) {
    m_failing = true;
}

void MissingWebView::Evaluate(const std::string& /*source*/, Callback<bool, const std::string&> done) {
    if (!m_closed) {
        done(false, m_reason);
    }
}

void MissingWebView::Poll() {
    // Several loads before one poll give a single failure.
    if (std::exchange(m_failing, false) && !m_closed) {
        // Set before the event, so a handler that calls back into Evaluate gets no answer.
        m_closed = true;
        events.failed(WebViewFailure::UNAVAILABLE, m_reason);
    }
}

MissingWebViewFactory::MissingWebViewFactory(std::string reason) : m_reason(std::move(reason)) {}

std::unique_ptr<WebView> MissingWebViewFactory::Create(glm::ivec2 size) {
    return std::make_unique<MissingWebView>(size, m_reason);
}

} // namespace pw
