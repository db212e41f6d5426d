#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace pw {

/// Runs in the locale of a country, as the player's device reports it, for as long as it lives.
class InCountry {
public:
    explicit InCountry(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) {
            m_old = old;
        }
        ::setenv("LC_ALL", locale, 1);
    }
    ~InCountry() { m_old ? ::setenv("LC_ALL", m_old->c_str(), 1) : ::unsetenv("LC_ALL"); }
    InCountry(const InCountry&) = delete;
    InCountry& operator=(const InCountry&) = delete;

private:
    std::optional<std::string> m_old;
};

} // namespace pw
