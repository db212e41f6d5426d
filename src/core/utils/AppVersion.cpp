#include "core/utils/AppVersion.h"

#include "base/ParseNumber.h"
#include "base/text/Strings.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace pw {

std::string AppVersion::GetApplicationVersion() {
    return "1.3.9.3417";
}

std::string AppVersion::GetApplicationVersion(int depth) {
    std::vector<std::string> parts = Strings::Split(GetApplicationVersion(), '.');
    parts.resize(std::max(depth, 1), "0");
    return fmt::to_string(fmt::join(parts, "."));
}

bool AppVersion::PrecedesVersion(std::string_view version, std::string_view versionToCompare) {
    const std::vector<std::string> theirs = Strings::Split(versionToCompare, '.');
    std::vector<std::string> ours = Strings::Split(version, '.');
    ours.resize(theirs.size());
    const auto number = [](const std::string& part) { return ParseNumber<int>(part).value_or(0); };
    return std::ranges::lexicographical_compare(ours, theirs, {}, number, number);
}

} // namespace pw
