/*
 * Sorts copies of the registered tests into groups by mode, runs the edit-mode ones one after
 * another, and writes the results of a set of groups as JSON. The run and the report share the
 * flags in those copies, so results have to be read from the manager's groups and not from the
 * registry.
 */
#include "core/harness/BVUnitTestNodeManager.h"

#include "base/json/JsonCodec.h"
#include "base/text/Strings.h"
#include "core/utils/FileUtils.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

namespace pw {
namespace {

// Doubled braces come out of the formatter as single ones, and each {} takes a value.
constexpr std::string_view RESULT_RECORD = R"(        {{
            "GroupName": {},
            "TestName": {},
            "Priority": {},
            "Result": {}
        }})";

constexpr std::string_view RESULT_FILE = R"({{
    "UnitTestInfo": [
{}
    ]
}})";

} // namespace

// Names that differ only in case are compared the other way round, so "wallet" comes before
// "Wallet" and the two stay separate groups.
bool BVUnitTestNodeManager::ByName::operator()(const std::string& left, const std::string& right) const {
    return std::pair(Strings::ToLower(left), right) < std::pair(Strings::ToLower(right), left);
}

BVUnitTestNodeManager::BVUnitTestNodeManager() {
    const auto priorityOf = [](const BVUnitTestNodeInfo& test) { return test.attribute.priority; };
    for (const BVUnitTestNodeInfo& test : BVUnitTestNodeInfo::Registered()) {
        Groups& groups = test.attribute.testType == UnitTestType::EDIT_MODE ? m_nodeInfoGroupEDIT : m_nodeInfoGroupPLAY;
        std::vector<BVUnitTestNodeInfo>& group = groups[test.attribute.groupName];
        // The upper bound puts a test after those of equal priority, which keeps them in order of
        // registration: a new 2 added to 2, 5 goes between them.
        group.insert(std::ranges::upper_bound(group, priorityOf(test), {}, priorityOf), test);
    }
}

Routine BVUnitTestNodeManager::RunAllMethodsEdit() {
    for (const auto& [name, group] : m_nodeInfoGroupEDIT) {
        for (const BVUnitTestNodeInfo& test : group) {
            test.method(test.callback);
            // Nothing here sets the flag, so whatever receives the callback's report must do so or
            // the run stops at this test. The reference is held across frames, so the groups must
            // not change during a run.
            co_await Until([&test] { return test.onFinishedCallback; });
        }
    }
}

void BVUnitTestNodeManager::SaveToJson(const Groups& dictionary, std::string_view modeType) {
    std::vector<std::string> records;
    for (const auto& [name, group] : dictionary) {
        for (const BVUnitTestNodeInfo& test : group) {
            // The template puts no quotes round the names, so the encoder has to supply them along
            // with the escapes.
            records.push_back(fmt::format(RESULT_RECORD, JSON::JsonEncode(name).value(),
                                          JSON::JsonEncode(test.attribute.testName).value(), test.attribute.priority,
                                          test.outputCallback));
        }
    }
    if (!records.empty()) {
        FileUtils::CreateWriteTextFile("BVTools/tmp", fmt::format("BrelvoUnitTestResults_{}.json", modeType),
                                       fmt::format(RESULT_FILE, fmt::join(records, ",\n")));
    }
}

} // namespace pw
