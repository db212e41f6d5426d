#pragma once

#include <string>

namespace pw {

/// What differs between one installation's surroundings and another's. An empty URL means that there is no such server.
struct Deployment {
    enum class Network { ONLINE, OFFLINE, AUTO };

    /// These three end in "/".
    std::string liveUrl;
    std::string testUrl;
    std::string contentUrl;
    std::string analyticsUrl;
    /// The authorities to trust; empty for the system's.
    std::string caFile;

    std::string mediationKey;
    std::string interstitialUnit;
    std::string rewardUnit;
    std::string bannerUnit;
    std::string attributionKey;
    /// What the desktop's own advert network says that each of its adverts earns, in US dollars; 0 is unknown.
    double localAdRevenue = 0;

    Network network = Network::ONLINE;
};

} // namespace pw
