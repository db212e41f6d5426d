// Runs the test back-end on its own, so that the real game can be pointed at it: it serves what a site file names, and
// writes a deployment file and the authority to trust beside it.

#include "support/backend/TestBackend.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace pw {
namespace {

using Json = nlohmann::ordered_json;

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error(file.native() + ": cannot be read");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes)) {
        throw std::runtime_error(file.native() + ": cannot be written");
    }
}

/// {"settings": {...}, "documents": {"path": {"hits": [...], "helpers": [...]}}, "files": {"path": "local file"},
///  "deployment": {...}}; local files are taken from the site file's folder.
void Serve(TestBackend& backend, const std::filesystem::path& siteFile) {
    const Json site = Json::parse(ReadFile(siteFile));
    if (site.contains("settings")) {
        backend.SetSettings(site.at("settings").dump());
    }
    const Json documentsByPath = site.value("documents", Json::object());
    for (const auto& [path, documents] : documentsByPath.items()) {
        backend.SetDocuments(path, documents.value("hits", Json::array()).dump(),
                             documents.value("helpers", Json::array()).dump());
    }
    const Json files = site.value("files", Json::object());
    for (const auto& [path, local] : files.items()) {
        backend.SetFile(path, ReadFile(siteFile.parent_path() / local.get<std::string>()));
    }
}

void WriteDeployment(const TestBackend& backend, const Json& extra, const std::filesystem::path& folder) {
    const Deployment server = backend.GetDeployment();
    const std::filesystem::path authority = folder / "ca.pem";
    WriteFile(authority, ReadFile(server.caFile));
    Json deployment{
        {"liveUrl", server.liveUrl},           {"testUrl", server.testUrl}, {"contentUrl", server.contentUrl},
        {"analyticsUrl", server.analyticsUrl}, {"caFile", "ca.pem"},        {"network", "online"}};
    deployment.update(extra);
    WriteFile(folder / "deployment.json", deployment.dump(2) + '\n');
}

int Run(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pathwarden-testbackend SITE.json OUT-DIR\n"
                     "Serves the site until standard input ends, and writes OUT-DIR/deployment.json and its ca.pem.\n";
        return 2;
    }
    const std::filesystem::path site = std::filesystem::absolute(argv[1]);
    const std::filesystem::path out = std::filesystem::absolute(argv[2]);
    std::filesystem::create_directories(out);

    TestBackend backend;
    Serve(backend, site);
    WriteDeployment(backend, Json::parse(ReadFile(site)).value("deployment", Json::object()), out);
    std::cout << (out / "deployment.json").native() << std::endl;

    // Each request, as it comes, so that a player of the real game can see what it asked.
    std::atomic<bool> ended = false;
    std::size_t told = 0;
    std::thread reporter([&] {
        while (!ended) {
            const std::vector<TestBackend::Call> calls = backend.Calls();
            for (; told < calls.size(); ++told) {
                std::cerr << fmt::format("{} {} {}\n", calls[told].environment, calls[told].method, calls[told].path);
            }
            for (const std::string& refusal : backend.TakeRefusals()) {
                std::cerr << "refused " << refusal << '\n';
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    ended = true;
    reporter.join();
    return 0;
}

} // namespace
} // namespace pw

int main(int argc, char** argv) {
    try {
        return pw::Run(argc, argv);
    } catch (const std::exception& fault) {
        std::cerr << "pathwarden-testbackend: " << fault.what() << '\n';
        return 1;
    }
}
