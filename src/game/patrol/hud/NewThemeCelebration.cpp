#include "game/patrol/hud/NewThemeCelebration.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/Tuning.h"
#include "game/common/audio/AudioPlayer.h"
#include "game/common/save/GameBuckets.h"
#include "game/patrol/themes/ThemeManager.h"
#include "kit/tween/CoroutineUtils.h"
#include "settings/patrol/ThemeSettings.h"

namespace pw {

PW_REGISTER(NewThemeCelebration);

void NewThemeCelebration::Describe(Fields<NewThemeCelebration>& fields) {
    fields.Add("banner", &NewThemeCelebration::m_banner);
    fields.Add("icon", &NewThemeCelebration::m_icon);
    fields.Add("name", &NewThemeCelebration::m_name);
    fields.Add("nameKeyPrefix", &NewThemeCelebration::m_nameKeyPrefix);
    fields.Add("showTime", &NewThemeCelebration::m_showTime);
}

bool NewThemeCelebration::IsNew(std::string_view clientID, int level, const ThemeSettings& settings,
                                const std::vector<std::string>& welcomed) {
    const int unlocked = ThemeManager::GetUnlockLevel(clientID, settings);
    // The landscape of the very first level is where the game begins, not a new one.
    if (unlocked <= 0 || level < unlocked || std::ranges::find(welcomed, clientID) != welcomed.end()) {
        return false;
    }
    // A theme first shows on its unlock level, or on the next patrol after it when that level was a story.
    return level - unlocked < std::max(settings.changeThemeEveryXLevels, 1);
}

void NewThemeCelebration::OnCreate() {
    m_banner->SetActive(false);
}

// The patrol's screen comes up once the level is under way, and again after each stop and visit to the shop.
void NewThemeCelebration::OnStart() {
    const std::shared_ptr<ThemeData>& theme = ThemeManager::Instance()->ActiveThemeData();
    std::vector<std::string> welcomed = Brelvo::GetList<std::string>(BucketGameplay::WELCOMED_THEMES);
    if (!theme || !IsNew(theme->clientID, CurrentLevel(), *RemoteTuning().themeSettings, welcomed)) {
        return;
    }
    welcomed.push_back(theme->clientID);
    Brelvo::SetList(BucketGameplay::WELCOMED_THEMES, welcomed);
    Brelvo::Save();

    m_icon->SetSprite(ThemeManager::Instance()->GetThemeIcon(theme->clientID));
    m_name->SetText(Brelvo::GetLocalisedText(m_nameKeyPrefix + theme->clientID));
    m_banner->SetActive(true);
    AudioPlayer::Play(AudioPlayer::Sounds::MENU_UNLOCK_NEW_ACTION);
    m_hiding.Stop();
    m_hiding = StartRoutine(CoroutineUtils::Delay(m_showTime, {this, [this] { m_banner->SetActive(false); }}));
}

} // namespace pw
