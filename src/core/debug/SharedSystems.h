#pragma once

namespace pw {

namespace SharedSystems {

/// The parts of the kit whose logging can be switched separately. The gaps are numbers that are no longer used.
enum class Systems {
    SERVER,
    OS_MESSAGES,
    HTTP_REQUEST,
    HTTP_RESPONSE,
    SERVER_OBJECT,
    SERVER_CACHE,
    ANALYTICS,
    UA_ANALYTICS,
    AUDIO,
    SCREEN_MANAGER,
    POPUP_MANAGER,
    DRAG_AND_DROP,
    QUEST,
    UIIMAGE_PICKER,
    CAMERA_FEED,
    CORE,
    WEB_IMAGE,
    SOCIAL_NETWORK_HELPER,
    MARKET,
    ADS,
    GDPR,
    TEXT_MANAGER,
    UPGRADES_SERVER,
    ATTRIBUTION_SDK,
    DEBUG_UTILS,
    MENU_MEDIATOR,
    NOTIFICATIONS,
    SAVE_DATA,
    GAMEPLAY_RECORDING,
    CROSS_PROMOTION,
    GAME_SETTINGS,
    MUTATION_HISTORY,
    XPSYSTEM = 33,
    ECONOMY,
    THEME_MANAGER,
    NETWORK_MANAGER,
    PLAYER = 38,
    HAPTICS,
    FORCE_AB_TEST,
    CLIENT_AB,
    ATTRIBUTION,
    RATING,
    ANALYTICS_V2,
    GAME_CORE,
    XPROMO,
    WEB_RESOURCES,
    LOADING,
    MAX_SYSTEMS,
};

} // namespace SharedSystems

} // namespace pw
