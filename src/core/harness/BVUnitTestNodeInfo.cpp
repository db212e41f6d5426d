/*
 * Keeps the list of tests that BV_UNIT_TEST fills during static initialisation.
 */
#include "core/harness/BVUnitTestNodeInfo.h"

#include <vector>

namespace pw {
namespace {

std::vector<BVUnitTestNodeInfo>& RegisteredTests() {
    // Built on first use, so it exists whichever file registers first.
    static std::vector<BVUnitTestNodeInfo> s_tests;
    return s_tests;
}

} // namespace

bool BVUnitTestNodeInfo::Register(BVUnitTestNodeInfo test) {
    RegisteredTests().push_back(std::move(test));
    // Gives the macro a value for its static constant.
    return true;
}

std::span<const BVUnitTestNodeInfo> BVUnitTestNodeInfo::Registered() {
    return RegisteredTests();
}

} // namespace pw
