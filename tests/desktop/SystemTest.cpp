#include "base/Files.h"
#include "desktop/system/LinuxDevice.h"
#include "desktop/system/XdgUrlOpener.h"
#include "support/ErrorWatch.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace pw {

TEST(LinuxDevice, TakesLanguageAndCountryFromTheLocale) {
    // The encoding and the modifier are cut off. Chinese for Taiwan gains its script, and the
    // neutral C locale counts as English without a country.
    for (const auto& [locale, language, country] : {std::tuple{"en_GB.UTF-8", "en-GB", "GB"},
                                                    {"de_DE@euro", "de-DE", "DE"},
                                                    {"fr", "fr", ""},
                                                    {"zh_TW.UTF-8", "zh-Hant-TW", "TW"},
                                                    {"C.UTF-8", "en", ""}}) {
        const LinuxDevice device(locale);
        EXPECT_EQ(device.Facts().language, language);
        EXPECT_EQ(device.Facts().country, country);
    }
}

TEST(XdgUrlOpener, PassesSafeLinksAsOneArgumentAndRefusesTheRest) {
    ErrorWatch log;
    const TempFolder folder;
    // Ends each argument with a bar in a log beside the script, so a link split into several
    // arguments would show additional bars.
    const auto script = folder.Write("xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.log\"\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // the variable is changed.
    const std::string path = std::getenv("PATH");
    ::setenv("PATH", folder.Path().c_str(), 1);

    XdgUrlOpener opener;
    for (const char* link : {"", "file:///etc/passwd", "--help", "/bin/sh", "javascript:1", "https://a/\nb"}) {
        opener.Open(link);
        EXPECT_FALSE(opener.TakeDeparture()) << link;
    }
    // Spaces, a semicolon and a command substitution would take effect if a shell read the link.
    opener.Open("mailto:a@b?subject=x y; $(reboot)");
    ::wait(nullptr);
    ::setenv("PATH", path.c_str(), 1);

    EXPECT_EQ(Files::Read(script.native() + ".log"), "mailto:a@b?subject=x y; $(reboot)|");
    // TakeDeparture reports an opened link once and then forgets it, so the second call returns
    // false.
    EXPECT_TRUE(opener.TakeDeparture());
    EXPECT_FALSE(opener.TakeDeparture());
}

} // namespace pw
