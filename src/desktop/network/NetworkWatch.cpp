/*
 * Answers whether the network seems reachable. A fixed mode decides by itself; in automatic mode
 * each question goes through the system's interfaces afresh, and one that is running, has an IP
 * address and is not loopback suffices. Nothing is sent, so a yes does not prove that a server
 * answers.
 */
#include "desktop/network/NetworkWatch.h"

#include <memory>

#include <ifaddrs.h>
#include <net/if.h>

namespace pw {
namespace {

bool LeadsOutside(const ifaddrs& entry) {
    // An entry may come without an address, so the pointer is tested before the family.
    const bool hasAddress =
        entry.ifa_addr && (entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (entry.ifa_flags & IFF_RUNNING) != 0 && (entry.ifa_flags & IFF_LOOPBACK) == 0;
}

bool HasRunningInterface() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) {
        return true; // not knowing must not keep the game from trying
    }
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(first, ::freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (LeadsOutside(*entry)) {
            return true;
        }
    }
    return false;
}

} // namespace

bool NetworkWatch::IsReachable() const {
    return m_mode == Deployment::Network::AUTO ? HasRunningInterface() : m_mode == Deployment::Network::ONLINE;
}

} // namespace pw
