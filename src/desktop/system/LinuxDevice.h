#pragma once

#include "platform/Device.h"

namespace pw {

/// The computer, answering as an Android phone that has granted every permission and limits tracking.
class LinuxDevice final : public Device {
public:
    /// The locale is a POSIX name such as "en_GB.UTF-8".
    explicit LinuxDevice(std::string_view locale = CurrentLocale());
    static std::string CurrentLocale();

    const DeviceFacts& Facts() const override { return m_facts; }
    void SetScreenDpi(float dpi) { m_facts.screenDpi = dpi; }
    std::optional<std::string> LanguageName(std::string_view tag) const override;

    bool HasPermission(std::string_view /*permission*/) const override { return true; }
    void RequestPermission(std::string_view /*permission*/) override {}

    void RequestAdvertisingId(Callback<const AdvertisingId&> answer) override;
    void Poll() override;

private:
    DeviceFacts m_facts;
    std::vector<Callback<const AdvertisingId&>> m_waitingForId;
};

} // namespace pw
