/*
 * Gathers the facts about the computer once, in the constructor, and serves them unchanged from
 * then on except for the screen's DPI. The locale is split into language, country and keyboard,
 * and the identifier is derived from the machine and the user. Requests for the advertising id are
 * queued and answered from Poll, so the owner must keep polling for them to complete.
 */
#include "desktop/system/LinuxDevice.h"

#include "base/Files.h"
#include "base/encoding/Hashes.h"
#include "base/text/Strings.h"

#include <cstdlib>
#include <map>

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace pw {
namespace {

constexpr std::string_view ZEROED_ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

const std::map<std::string_view, std::string_view> LANGUAGE_NAMES = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// Drops the encoding and modifier, then splits at the underscore. "zh_TW.UTF-8" gives country
// "TW", language "zh-Hant-TW" and keyboard "zh_TW"; "C" gives "en" and no country.
void ReadLocale(std::string_view locale, DeviceFacts& facts) {
    const std::vector<std::string> parts = Strings::Split(locale.substr(0, locale.find_first_of(".@")), '_');
    const bool isNeutral = parts[0].empty() || parts[0] == "C" || parts[0] == "POSIX";
    const std::string language = isNeutral ? "en" : parts[0];
    facts.country = parts.size() > 1 ? parts[1] : "";
    const bool isTraditional =
        language == "zh" && (facts.country == "TW" || facts.country == "HK" || facts.country == "MO");
    const std::string region = facts.country.empty() ? "" : '-' + facts.country;
    facts.language = language + (isTraditional ? "-Hant" : "") + region;
    facts.keyboards = {Strings::Replace(language + region, "-", "_")};
}

/// The machine's id itself must not leave the machine, so the game derives one of its own from it.
std::string DerivedMachineId() {
    // The user's id is mixed in, so two accounts on one machine get different identifiers, while
    // each keeps its own from run to run.
    const std::string machineId(Strings::Trim(Files::Read("/etc/machine-id").value_or("")));
    return machineId.empty() ? "n/a"
                             : Hashes::ToHex(Hashes::HmacSha256(machineId, fmt::format("pathwarden {}", ::getuid())));
}

} // namespace

LinuxDevice::LinuxDevice(std::string_view locale) {
    utsname system{};
    ::uname(&system);
    m_facts.model = "Linux desktop";
    m_facts.operatingSystem = fmt::format("Android OS 12 / API-31 ({})", system.sysname);
    m_facts.processorType = system.machine;
    // Shifted before the cast, because the byte count does not fit an int: 4194304 pages of 4096
    // bytes are 17179869184 bytes, which gives 16384.
    m_facts.memoryMegabytes = static_cast<int>((::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE)) >> 20);
    m_facts.uniqueIdentifier = DerivedMachineId();
    ReadLocale(locale, m_facts);
}

// Follows the POSIX precedence, in which LC_ALL overrides LC_MESSAGES and that overrides LANG. A
// variable set to nothing counts as unset.
std::string LinuxDevice::CurrentLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale != '\0') {
            return locale;
        }
    }
    return "C";
}

std::optional<std::string> LinuxDevice::LanguageName(std::string_view tag) const {
    // Looks up only the part before the first hyphen, so "zh-Hant-TW" finds "zh".
    const auto name = LANGUAGE_NAMES.find(tag.substr(0, tag.find('-')));
    return name == LANGUAGE_NAMES.end() ? std::nullopt : std::optional<std::string>(name->second);
}

void LinuxDevice::RequestAdvertisingId(Callback<const AdvertisingId&> answer) {
    m_waitingForId.push_back(std::move(answer));
}

void LinuxDevice::Poll() {
    // The list is emptied before any callback runs, so a callback may ask again; its new request
    // waits for the next Poll.
    for (const auto& answer : std::exchange(m_waitingForId, {})) {
        answer({.id = std::string(ZEROED_ADVERTISING_ID)});
    }
}

} // namespace pw
