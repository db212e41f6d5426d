/*
 * Builds the events for presses, pop-ups and answers to prompts. Most are complete once
 * constructed, while a pop-up is opened first and given the rest through its setters.
 */
#include "core/analytics/PlayerSchemas.h"

#include "base/EnumNames.h"
#include "base/text/Strings.h"

namespace pw {

using namespace AnalyticParameterTypes;

// Turns the action into its name and passes it on, so both constructors yield the same record.
PlayerInteractionSchema::PlayerInteractionSchema(std::string_view systemInteractWith, InteractionAction action,
                                                 int value)
    : PlayerInteractionSchema(systemInteractWith, EnumName(action), value) {}

PlayerInteractionSchema::PlayerInteractionSchema(std::string_view systemInteractWith, std::string_view action,
                                                 int value)
    : ClosedSchema("player_interaction") {
    SetDictValue(AppActionContext, systemInteractWith);
    SetDictValue(AppActionType, action);
    SetDictValue(AppActionValue, value);
}

PlayerPopupSchema::PlayerPopupSchema(std::string_view popupType) : OpenSchema("player_popup") {
    // With no type given the key stays absent, and the join key is empty until SetPopupType is
    // called.
    SetUnlessEmpty(AppActionType, popupType);
}

IDFAAnsweredSchema::IDFAAnsweredSchema(bool accepted, std::string_view context) : ClosedSchema("idfa_answered") {
    SetDictValue(AppActionAccepted, accepted);
    SetDictValue(AppActionContext, context);
}

PlayerNotificationSchema::PlayerNotificationSchema(PushNotificationAcceptance acceptance)
    : ClosedSchema("player_notification") {
    // Lower case here, whereas interaction actions keep the case of EnumName.
    SetDictValue(AppActionContext, Strings::ToLower(EnumName(acceptance)));
}

} // namespace pw
