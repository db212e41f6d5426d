/*
 * Overlays the settings found in a text file on a Deployment that the caller has already filled,
 * so a setting that the file leaves out keeps its value. The parsed root is walked member by
 * member: two tables send a key to a string field, and the other keys go to readers of their own,
 * which check the value before it is stored. A key that matches nothing fails, so a misspelt
 * setting is not passed over.
 */
#include "desktop/storage/DeploymentFile.h"

#include "base/EnumNames.h"
#include "base/Files.h"
#include "base/text/Strings.h"
#include "engine/fields/DataNode.h"

#include <map>

namespace pw {
namespace {

using SettingsByKey = std::map<std::string_view, std::string Deployment::*>;

const SettingsByKey BASE_URLS = {
    {"liveUrl", &Deployment::liveUrl},
    {"testUrl", &Deployment::testUrl},
    {"contentUrl", &Deployment::contentUrl},
};
const SettingsByKey PLAIN_TEXTS = {
    {"mediationKey", &Deployment::mediationKey},     {"interstitialUnit", &Deployment::interstitialUnit},
    {"rewardUnit", &Deployment::rewardUnit},         {"bannerUnit", &Deployment::bannerUnit},
    {"attributionKey", &Deployment::attributionKey},
};

/// The game signs its requests and sends the player's ids, so every server that it talks to is reached over TLS.
std::string ReadUrl(const DataNode& node) {
    const std::string& url = node.AsText();
    if (!url.empty() && !url.starts_with("https://")) {
        node.Fail("expected an https URL");
    }
    return url;
}

// Ends the URL with a slash, so that "/v1" at its end becomes "/v1/". An empty one stays empty,
// since a lone slash would no longer read as unset.
std::string ReadBaseUrl(const DataNode& node) {
    const std::string url = ReadUrl(node);
    return url.empty() || url.ends_with('/') ? url : url + '/';
}

std::string ReadCaFile(const DataNode& node, const std::filesystem::path& folder) {
    if (node.AsText().empty()) {
        return {};
    }
    // An absolute path in the setting replaces the folder when the two are joined.
    const std::filesystem::path file = std::filesystem::absolute(folder / node.AsText());
    if (!Files::Exists(file)) {
        node.Fail("there is no file " + file.native());
    }
    return file;
}

Deployment::Network ReadNetwork(const DataNode& node) {
    if (const auto network = ParseEnum<Deployment::Network>(Strings::ToUpper(node.AsText()))) {
        return *network;
    }
    node.Fail(R"(expected "online", "offline" or "auto")");
}

double ReadRevenue(const DataNode& node) {
    const double revenue = node.AsNumber();
    // Written as a negation so that NaN fails too, which "revenue < 0" would let through.
    if (!(revenue >= 0)) {
        node.Fail("expected an amount from 0 up");
    }
    return revenue;
}

} // namespace

void ApplyDeploymentFile(const std::filesystem::path& file, Deployment& deployment) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw AssetError(file.native() + ": cannot be read");
    }
    const DataNode root = DataNode::Parse(*text, file);
    for (const DataNode& node : root.Members()) {
        const std::string& key = node.Key();
        if (BASE_URLS.contains(key)) {
            deployment.*BASE_URLS.at(key) = ReadBaseUrl(node);
        } else if (PLAIN_TEXTS.contains(key)) {
            deployment.*PLAIN_TEXTS.at(key) = node.AsText();
        } else if (key == "analyticsUrl") {
            deployment.analyticsUrl = ReadUrl(node);
        } else if (key == "caFile") {
            deployment.caFile = ReadCaFile(node, file.parent_path());
        } else if (key == "localAdRevenue") {
            deployment.localAdRevenue = ReadRevenue(node);
        } else if (key == "network") {
            deployment.network = ReadNetwork(node);
        } else {
            node.Fail("unknown setting");
        }
    }
}

} // namespace pw
