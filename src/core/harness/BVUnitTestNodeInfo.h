#pragma once

#include "core/harness/BVUnitTestCallback.h"

#include <span>
#include <string>

namespace pw {

/// Registers a static method that takes a BVUnitTestCallback as a test that runs inside the game:
/// `BV_UNIT_TEST(Wallet, SpendsCoins, UnitTestType::EDIT_MODE, "Economy", "Spends coins", 2);`
#define BV_UNIT_TEST(Class, Method, ...)                                                                               \
    [[maybe_unused]] static const bool s_test##Class##Method =                                                         \
        ::pw::BVUnitTestNodeInfo::Register({{__VA_ARGS__}, #Class, #Method, &Class::Method})

enum class UnitTestType { EDIT_MODE, PLAY_MODE };

struct BVUnitTestAttribute {
    UnitTestType testType = UnitTestType::EDIT_MODE;
    std::string groupName;
    std::string testName;
    int priority = -1; // the lowest of a group runs first
};

/// One test, and what has come of it. The runner sets the two flags when the callback reports to it.
struct BVUnitTestNodeInfo {
    static bool Register(BVUnitTestNodeInfo test);
    static std::span<const BVUnitTestNodeInfo> Registered();

    BVUnitTestAttribute attribute;
    std::string className;
    std::string methodName;
    void (*method)(const BVUnitTestCallback&) = nullptr;

    BVUnitTestCallback callback = {};
    bool outputCallback = false; // it passed
    bool onFinishedCallback = false;
};

} // namespace pw
