/*
 * Fills in the values common to analytics events and turns an event into the record that is sent.
 * The constructor stores what is known at creation, and derived constructors then add to it or
 * write over it. GetDataDictionary takes those values and lets the virtual ApplySpecialParams add
 * what must be current at sending.
 */
#include "core/analytics/BaseSchema.h"

#include "base/json/JsonCodec.h"
#include "core/Ruzevore.h"
#include "core/utils/TimeUtils.h"
#include "core/utils/VendorID.h"
#include "platform/Platform.h"
#include "platform/services/UsageReports.h"
#include "settings/GameSettings.h"

namespace pw {

using namespace AnalyticParameterTypes;

BaseSchema::BaseSchema(std::string eventName) : m_eventName(std::move(eventName)) {
    SetDictValue(EventInfoCreated, TimeUtils::GetEpochTimeMills());
    SetDictValue(EventInfoTimezoneOffset, TimeUtils::GetUTCOffsetHours());
    SetDictValue(AppSessionID, std::to_string(Platform::Get().usageReports.SessionId()));
    // Read once here, so an event held open across a change of session keeps the session in which
    // it was created.
    SetDictValue(GameSessionID, *s_gameSessionID);
    SetDictValue(GameInfoID, GameSettings::GAME_ID);
    SetDictValue(GamePlayerID, Ruzevore::Server()->GetPlayerID());
    SetDictValue(AppInstallID, Ruzevore::Server()->GetInstallID());
    SetDictValue(GameDevicePlatform, Ruzevore::Server()->GetPlatformID());
    SetDictValue(GameVendorID, VendorID::Get());
}

JsonTable BaseSchema::GetDataDictionary() const {
    JsonTable record = m_dataDict;
    ApplySpecialParams(record);
    return record;
}

std::string BaseSchema::GetDataDictionaryAsJson() const {
    return JSON::JsonEncode(GetDataDictionary()).value_or("");
}

// Leaves the key out, which Contains can tell from an empty value. An earlier value under the key
// stays.
void BaseSchema::SetUnlessEmpty(Parameter<std::string> key, std::string_view text) {
    if (!text.empty()) {
        SetDictValue(key, text);
    }
}

// Runs for each record requested. The name is read this late so that a GenericEvent named after
// construction is sent correctly, and the player id is fetched again in case it has changed since.
// An override should call this first, as OpenSchema does.
void BaseSchema::ApplySpecialParams(JsonTable& record) const {
    record.Set(std::string(EventInfoType.name), m_eventName);
    record.Set(std::string(GamePlayerID.name), Ruzevore::Server()->GetPlayerID());
    record.Set(std::string(EventInfoSubmitted.name), TimeUtils::GetEpochTimeMills());
}

} // namespace pw
