#include "core/web/WebImage.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "base/text/Strings.h"
#include "core/Brelvo.h"
#include "core/scene/CoroutineHelper.h"
#include "core/utils/TimeUtils.h"
#include "engine/render/Texture.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"
#include "platform/HttpClient.h"
#include "platform/Platform.h"
#include "settings/GameSettings.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <utility>

namespace pw {
namespace {

struct ImageState {
    std::map<std::uint64_t, std::weak_ptr<Texture>> cachedImages;
    std::set<std::pair<std::string, std::uint64_t>> onGoingRequests; // cancel key and hash
    int diskOperations = 0;
    std::string prefixURL;
};

Static<ImageState> s_images;

struct ImageJob {
    void Register() const { s_images->onGoingRequests.emplace(cancelKey, codedURL); }
    /// False when it was cancelled, or when a twin has finished first.
    bool Unregister() const { return s_images->onGoingRequests.erase({cancelKey, codedURL}) > 0; }

    void Fail(const std::string& error) const {
        Unregister();
        callbacks.failed(error);
    }

    /// False when the bytes are not a picture.
    bool Finalise(std::string_view bytes) const {
        const std::shared_ptr<Texture> texture = Texture::Decode(bytes);
        if (!texture) {
            Fail("not an image");
            return false;
        }
        if (std::weak_ptr<Texture>& cached = s_images->cachedImages[codedURL]; cached.expired()) {
            cached = texture;
        }
        if (Unregister()) {
            Guard(*CoroutineHelper::Instance(), [&] { callbacks.success({texture, false}); });
        }
        return true;
    }

    std::uint64_t codedURL;
    std::string cancelKey;
    WebImage::Callbacks callbacks;
};

std::filesystem::path ImageCachePath(std::uint64_t codedURL) {
    return Platform::Get().cacheFolder / fmt::format("CACHE{}", codedURL);
}

bool IsFresh(const std::filesystem::path& file) {
    double timeout = WebImage::DEFAULT_CACHE_TIMEOUT;
    if (const auto settings = Brelvo::GetGameSettings(); settings && settings->webImageSettings) {
        timeout = std::max(timeout, TimeUtils::MillisecondsToSeconds(settings->webImageSettings->imageCacheTimeout));
    }
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    return !error && std::chrono::file_clock::now() - written < std::chrono::duration<double>(timeout);
}

Routine InDiskTurn(std::function<void()> work) {
    while (s_images->diskOperations >= WebImage::MAX_IO_OPERATIONS_PER_FRAME) {
        co_await EndOfFrame();
    }
    ++s_images->diskOperations;
    Guard(*CoroutineHelper::Instance(), work);
    co_await EndOfFrame();
    --s_images->diskOperations;
}

Routine ReadImage(std::filesystem::path file, ImageJob job) {
    job.Register();
    co_await InDiskTurn([&] {
        if (!job.Finalise(Files::Read(file).value_or("")) && file == ImageCachePath(job.codedURL)) {
            Files::Remove(file);
        }
    });
}

Routine DownloadImage(std::string url, ImageJob job, float timeout) {
    const auto call = Platform::Get().http.Send({.url = std::move(url)});
    job.Register();
    float time = 0;
    while (true) {
        time += Time::DeltaTime();
        job.callbacks.progress({call->progress, call->isDone});
        if (call->isDone) {
            break;
        }
        if (timeout != WebImage::NO_TIMEOUT && time > timeout) {
            Platform::Get().http.Abort(*call);
            job.Fail("timeout");
            co_return;
        }
        co_await NextFrame();
    }
    if (!call->error.empty()) {
        job.Fail(call->error);
    } else if (job.Finalise(call->body)) {
        co_await InDiskTurn([&] {
            if (const std::error_code error = Files::Write(ImageCachePath(job.codedURL), call->body)) {
                Log::Warning("cannot cache an image: {}", error.message());
            }
        });
    }
}

std::uint64_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619;
    }
    return hash;
}

} // namespace

void WebImage::Request(std::string url, Callbacks callbacks, const std::string& cancelKey, float requestTimeout) {
    if (cancelKey.empty()) {
        return;
    }
    if (!Strings::Contains(url, "http")) {
        url = s_images->prefixURL + url;
    }
    ImageJob job{GetHashCodeInt64(url), cancelKey, std::move(callbacks)};
    const std::filesystem::path file = ImageCachePath(job.codedURL);
    if (const std::shared_ptr<Texture> texture = s_images->cachedImages[job.codedURL].lock()) {
        job.callbacks.progress({1, true});
        job.callbacks.success({texture, true});
    } else if (IsFresh(file)) {
        CoroutineHelper::Run(ReadImage(file, std::move(job)));
    } else {
        CoroutineHelper::Run(DownloadImage(std::move(url), std::move(job), requestTimeout));
    }
}

void WebImage::LoadImageFromDisk(const std::string& filePath, Callbacks callbacks, const std::string& cancelKey) {
    CoroutineHelper::Run(ReadImage(Strings::Replace(filePath, "file://", ""),
                                   {GetHashCodeInt64(filePath), cancelKey, std::move(callbacks)}));
}

void WebImage::CancelRequest(const std::string& key) {
    std::erase_if(s_images->onGoingRequests, [&](const auto& request) { return request.first == key; });
}

void WebImage::SetPrefixURL(std::string prefix) {
    s_images->prefixURL = std::move(prefix);
}

void WebImage::ClearCache() {
    s_images->cachedImages.clear();
}

std::uint64_t WebImage::GetHashCodeInt64(std::string_view url) {
    const std::size_t half = url.size() / 2;
    return Fnv1a(url.substr(0, half)) << 32 | Fnv1a(url.substr(half));
}

} // namespace pw
