#pragma once

#include "engine/scene/Component.h"

namespace pw {

class AdsInterface;
class AudioInterface;
class CoreInputInterface;
class CrossPromotionInterface;
class CoreUIInterface;
class GameCoreInterface;
class GameSettingsInterface;
class GDPRInterface;
class MarketInterface;
class RatingInterface;
class SaveDataInterface;
class ServerInterface;

/// Starts every service, in the order in which they need each other, and owns them for the run. It also tells them, in
/// a fixed order, when the game pauses, resumes and quits.
class Bootstrap : public Component {
public:
    static void Describe(Fields<Bootstrap>& fields);

    Bootstrap();
    ~Bootstrap() override;

private:
    struct Services;

    /// In the order in which they run. A step that throws ends the boot with one error that names it; the services of
    /// the later steps never exist, and the notices of pause, focus and quit go only to those that do.
    enum class Step {
        CORE,
        GAME_CORE,
        BACKEND,
        SETTINGS,
        ANALYTICS,
        CONSENT,
        ATTRIBUTION,
        LOCALISATION,
        LOCAL_NOTIFICATIONS,
        SPLASH,
        ADS,
        CROSS_PROMOTION,
        ECONOMY,
        RATING,
        AUDIO,
        HAPTICS,
        CORE_INITIALISATION_COMPLETED,
        START_UP_LIST,
        DONE
    };

    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void Run(Step step);
    /// Whether that step has run to its end.
    bool Has(Step step) const;

    Ref<CoreUIInterface> m_coreUIInterface;
    Ref<CoreInputInterface> m_inputInterface;
    Ref<ServerInterface> m_serverInterface;
    Ref<SaveDataInterface> m_saveDataInterface;
    Ref<AdsInterface> m_adsInterface;
    Ref<CrossPromotionInterface> m_crossPromotionInterface;
    Ref<AudioInterface> m_audioInterface;
    Ref<GDPRInterface> m_gdprInterface;
    Ref<GameSettingsInterface> m_gameSettingsInterface;
    Ref<MarketInterface> m_marketInterface;
    Ref<RatingInterface> m_ratingInterface;
    Ref<GameCoreInterface> m_gameCoreInterface;
    /// Inactive objects, activated in this order once every service exists.
    std::vector<Ref<SceneObject>> m_sceneExecutionOrder;

    std::unique_ptr<Services> m_services;
};

} // namespace pw
