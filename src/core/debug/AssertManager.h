#pragma once

#include "core/debug/AssertDialog.h"

#include <deque>
#include <set>
#include <string>
#include <string_view>

namespace pw {

/// Queues failed assertions and shows them one at a time, less those that a developer has chosen to ignore.
class AssertManager : public Component {
public:
    void HandleError(std::string_view system, std::string_view message);

private:
    void CheckForNextAssert();
    void ShowAssert(ErrorContainer error);
    void HandleClosed();
    void HandleIgnored(std::string digest);

    std::deque<ErrorContainer> m_pendingErrors;
    Ref<AssertDialog> m_assertDialog;
    std::set<std::string> m_ignoreAsserts;
};

} // namespace pw
