#pragma once

#include <string_view>

namespace pw {

/// Hands a web, mail or store link to another program. The game then gets a pause and a resume.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// False when nothing could take the link.
    virtual bool Open(std::string_view url) = 0;
};

} // namespace pw
