#include "serverobjects/ServerObjectDocument.h"

#include "serverobjects/KeyMap.h"
#include "serverobjects/ServerObjectFactory.h"
#include "serverobjects/ServerObjectMappings.h"

namespace pw {

void ServerObjectDocument::AddMappings(KeyMap& keys) const {
    keys.Add("object_id", &ServerObjectDocument::objectID);
    keys.Add("object_type", &ServerObjectDocument::objectType);
    keys.Add("deleted_on", &ServerObjectDocument::deletedOn);
    keys.Add("created_on", &ServerObjectDocument::createdOn);
    keys.Add("updated_on", &ServerObjectDocument::updatedOn);
}

bool ServerObjectDocument::IsNewer(const ServerObjectBase* other) const {
    const auto* document = dynamic_cast<const ServerObjectDocument*>(other);
    return !document || (!document->DisableOverwriteCache() && updatedOn > document->updatedOn);
}

void ServerObjectDocument::Initialise(const std::string& generatedID) {
    isTempObject = true;
    objectID = generatedID;
    objectType = ServerObjectFactory::GetObjectType(typeid(*this)).value_or("");
}

void ServerObjectDocument::ParseResponePartial(const JsonTable& data, bool initEmptyArrays) {
    ParseResponseForKeys(data, ServerObjectMappings::GetKeys(ServerObjectDocument()), initEmptyArrays);
}

} // namespace pw
