#pragma once

#include "core/harness/BVUnitTestNodeInfo.h"
#include "engine/routines/Routine.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// Orders the registered tests by mode, group and priority, runs them for a developer's tool and writes their results.
class BVUnitTestNodeManager : public Tracked {
public:
    /// Orders names as a dictionary does, and by case only where they are otherwise the same.
    struct ByName {
        bool operator()(const std::string& left, const std::string& right) const;
    };

    using Groups = std::map<std::string, std::vector<BVUnitTestNodeInfo>, ByName>;

    BVUnitTestNodeManager();

    Groups& NodeInfoGroupEDIT() { return m_nodeInfoGroupEDIT; }
    Groups& NodeInfoGroupPLAY() { return m_nodeInfoGroupPLAY; }

    /// Each test starts when the one before has been marked as finished.
    Routine RunAllMethodsEdit();
    /// Writes below the working folder; with no tests it writes nothing.
    static void SaveToJson(const Groups& dictionary, std::string_view modeType);

private:
    Groups m_nodeInfoGroupEDIT;
    Groups m_nodeInfoGroupPLAY;
};

} // namespace pw
