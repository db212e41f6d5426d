#pragma once

#include "serverobjects/ServerObjectBase.h"

#include <string>
#include <vector>

namespace pw {

/// Which events go to which analytics providers.
struct AnalyticsSamplingSettings : ServerObjectBase {
    struct List : ServerObjectBase {
        bool isWhiteList = false;
        std::vector<std::string> providers;
        std::vector<std::string> events;

        void AddMappings(KeyMap& keys) const override;
    };

    std::vector<std::string> veskarMandatoryEvents;
    std::vector<List> samplingLists;

    void AddMappings(KeyMap& keys) const override;
};

} // namespace pw
