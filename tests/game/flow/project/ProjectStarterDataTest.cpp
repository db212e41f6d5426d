#include "game/flow/project/ProjectStarterData.h"
#include "backend/http/HTTPRequester.h"

#include <gtest/gtest.h>

namespace pw {
namespace {

/// The record is one of the back-end's, so the requester reads it from an answer like any other.
TEST(ProjectStarterData, IsReadFromAJsonObjectAsTheRequesterReadsARecord) {
    const ProjectStarterData prototype;
    const HTTPRequester::Record read = HTTPRequester::ParseData(
        R"({"projectConfigSettings": [{"configName": ["Store"], "companyName": "Us", "generateNewKeyStore": true}]})",
        prototype);
    const auto* starter = dynamic_cast<const ProjectStarterData*>(read.get());
    ASSERT_TRUE(starter);
    const ProjectConfigSettings& config = starter->projectConfigSettings.at(0);
    EXPECT_EQ(config.configName, std::vector<std::string>{"Store"});
    EXPECT_EQ(config.companyName, "Us");
    EXPECT_TRUE(config.generateNewKeyStore);
    EXPECT_FALSE(HTTPRequester::ParseData("[1", prototype));
}

} // namespace
} // namespace pw
