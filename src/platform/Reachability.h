#pragma once

namespace pw {

/// Whether the device believes that it has a network. No server is asked.
class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsReachable() const = 0;
};

} // namespace pw
