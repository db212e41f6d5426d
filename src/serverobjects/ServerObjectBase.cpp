#include "serverobjects/ServerObjectBase.h"

#include "serverobjects/KeyMap.h"
#include "serverobjects/MappingError.h"
#include "serverobjects/ServerObjectMappings.h"

#include <typeinfo>

namespace pw {

void ServerObjectBase::ParseResponse(const JsonTable& data, bool populateNow) {
    if (populateNow) {
        m_responseData.reset();
        ParseResponseInternal(data, false);
        m_populated = true;
    } else {
        m_responseData = std::make_shared<const JsonTable>(data);
        ParseResponePartial(data, false);
    }
}

void ServerObjectBase::Populate() {
    if (const std::shared_ptr<const JsonTable> data = m_responseData; data && !m_populated) {
        ParseResponse(*data, true);
    }
}

JsonTable ServerObjectBase::GenerateHashTable(bool onlyUploadableFields) {
    Populate();
    JsonTable table;
    for (const KeyMap::MapObject& mapping : ServerObjectMappings::GetKeys(*this)) {
        if (mapping.uploadable || !onlyUploadableFields) {
            table.Set(mapping.key, mapping.field->Write(*this, onlyUploadableFields));
        }
    }
    return table;
}

void ServerObjectBase::Clone(ServerObjectBase& other) {
    ParseResponseInternal(other.GenerateHashTable(false), true);
}

void ServerObjectBase::FallBackOn(const ServerObjectBase& builtIn) {
    if (typeid(builtIn) != typeid(*this)) {
        throw std::bad_cast();
    }
    for (const KeyMap::MapObject& mapping : ServerObjectMappings::GetKeys(*this)) {
        mapping.field->FallBack(*this, builtIn);
    }
}

std::vector<std::string> ServerObjectBase::GetCacheDependecies() {
    Populate();
    return {};
}

void ServerObjectBase::ParseResponseForKeys(const JsonTable& data, const KeyMap& keys, bool initEmptyArrays) {
    for (const KeyMap::MapObject& mapping : keys) {
        try {
            if (const Json& value = data[mapping.key]; !value.IsNull()) {
                mapping.field->Read(*this, value, initEmptyArrays);
            }
        } catch (const MappingError& error) {
            throw MappingError(mapping.key + ": " + error.what());
        }
    }
}

void ServerObjectBase::ParseResponseInternal(const JsonTable& data, bool initEmptyArrays) {
    ParseResponseForKeys(data, ServerObjectMappings::GetKeys(*this), initEmptyArrays);
}

} // namespace pw
