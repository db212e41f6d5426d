#include "desktop/storage/StoreFile.h"

#include "base/Log.h"

#include <nlohmann/json.hpp>

namespace pw {
namespace {

std::optional<KeyValueStore::Values> ParseStore(const std::string& text) {
    const nlohmann::json object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object()) {
        return std::nullopt;
    }
    KeyValueStore::Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_number() && value.get<double>() == value.get<int>()) {
            values[key] = value.get<int>();
        } else if (!value.is_null()) { // null is how a float that was not finite has been written
            return std::nullopt;
        }
    }
    return values;
}

void MoveAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.native() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path.native(), number);
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    Log::Warning("{} is damaged; {}", path.native(), error ? error.message() : "it is kept as " + aside.native());
}

std::optional<KeyValueStore::Values> ReadStore(const std::filesystem::path& path) {
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    auto values = ParseStore(Files::Read(path).value_or(""));
    if (!values) {
        MoveAside(path);
    }
    return values;
}

} // namespace

StoreFile::StoreFile(std::filesystem::path path, Files::WriteOptions options)
    : m_path(std::move(path)), m_options(std::move(options)) {
    m_options.previous = m_path.native() + ".previous";
    for (const std::filesystem::path& candidate : {m_path, m_options.previous}) {
        if (auto values = ReadStore(candidate)) {
            Load(std::move(*values));
            break;
        }
    }
}

StoreFile::~StoreFile() {
    Settle();
}

bool StoreFile::Write(const Values& values) {
    const bool isWritten = WriteNow(values);
    const std::scoped_lock lock(m_mutex);
    m_hasFailed = !isWritten;
    return isWritten;
}

void StoreFile::WriteInBackground(const Values& values) {
    const std::scoped_lock lock(m_mutex);
    m_queued = values;
    if (!m_writer.joinable()) {
        m_writer = std::jthread([this](const std::stop_token& stop) { WriteQueued(stop); });
    }
    m_changed.notify_all();
}

void StoreFile::WriteQueued(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_queued.has_value(); })) {
        const Values values = *std::exchange(m_queued, std::nullopt);
        m_isWriting = true;
        lock.unlock();
        const bool isWritten = WriteNow(values);
        lock.lock();
        m_isWriting = false;
        m_hasFailed = !isWritten;
        m_changed.notify_all();
    }
}

bool StoreFile::IsBehind() const {
    const std::scoped_lock lock(m_mutex);
    return m_hasFailed && !m_queued && !m_isWriting;
}

void StoreFile::Settle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_queued && !m_isWriting; });
}

bool StoreFile::WriteNow(const Values& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    }
    const std::string text = object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    const std::error_code error = Files::Write(m_path, text, m_options);
    if (error && !m_isFailing) {
        Log::Warning("cannot save {}: {}", m_path.native(), error.message());
    }
    m_isFailing = static_cast<bool>(error);
    return !error;
}

} // namespace pw
