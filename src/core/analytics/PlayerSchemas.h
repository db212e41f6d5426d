/*
 * Declares closed events for single presses and answers, and open ones for pop-ups and reward
 * offers that gather values over time. The open ones read their state back from the stored values
 * and keep no fields of their own, so changing a key here also changes what the getters and join
 * keys see.
 */
#pragma once

#include "core/analytics/OpenSchema.h"

#include <string>
#include <string_view>

namespace pw {

// The events that tell what the player has pressed and answered.

enum class InteractionAction { TOGGLED, COLLECT, DOUBLE, TRIPLE, ACCEPT, DECLINE, CORRECT, WRONG, CLICK, EXIT, NONE };

struct PlayerInteractionSchema : ClosedSchema {
    PlayerInteractionSchema(std::string_view systemInteractWith, InteractionAction action, int value);
    // For actions that InteractionAction does not list. The text is sent as given.
    PlayerInteractionSchema(std::string_view systemInteractWith, std::string_view action, int value);
};

/// Open for as long as its pop-up is.
struct PlayerPopupSchema : OpenSchema {
    explicit PlayerPopupSchema(std::string_view popupType = {});

    // Also changes the join key, so set the type before SetAsNewInstance is called. Otherwise the
    // id is stored under the old type and not found at sending.
    void SetPopupType(std::string_view type) { SetDictValue(AnalyticParameterTypes::AppActionType, type); }
    void SetCloseType(std::string_view type) { SetDictValue(AnalyticParameterTypes::AppActionContext, type); }
    void SetValue(int value) { SetDictValue(AnalyticParameterTypes::AppActionValue, value); }
    void SetAppActionID(std::string_view id) { SetDictValue(AnalyticParameterTypes::AppActionID, id); }
    // Tests whether the key is there and not what it holds, so an empty close type counts as set.
    bool HasSetCloseType() const { return m_dataDict.Contains(AnalyticParameterTypes::AppActionContext.name); }
    std::string GetUniqueKeyForJoin() const override { return GetDictValue(AnalyticParameterTypes::AppActionType); }
};

/// Counts the offers of a reward video since the last flush.
struct RewardAdOfferedSchema : OpenSchema {
    RewardAdOfferedSchema() : OpenSchema("ad_reward_offered") {}

    // Gives 0 before the first offer, so a caller can always store OfferedCount() + 1.
    int OfferedCount() const { return GetDictValue(AnalyticParameterTypes::AppAdValue); }
    void SetOfferedCount(int count) { SetDictValue(AnalyticParameterTypes::AppAdValue, count); }
    // Keeps OpenSchema from adding a join id. The key below must still be defined, because it is
    // pure virtual in the base.
    bool RequiresJoinKey() const override { return false; }
    std::string GetUniqueKeyForJoin() const override { return "RewardAdOfferedSchema"; }
};

struct IDFAAnsweredSchema : ClosedSchema {
    IDFAAnsweredSchema(bool accepted, std::string_view context);
};

struct PlayerNotificationSchema : ClosedSchema {
    enum class PushNotificationAcceptance { ACCEPTED, REJECTED };

    explicit PlayerNotificationSchema(PushNotificationAcceptance acceptance);
};

} // namespace pw
