#include "serverobjects/ServerObjectFactory.h"

#include "base/Statics.h"
#include "serverobjects/ServerObjectMappings.h"

#include <algorithm>
#include <vector>

namespace pw {
namespace {

struct DocumentType {
    std::string name;
    std::type_index type;
    ServerObjectFactory::Creator create;
};

Static<std::vector<DocumentType>> s_documentTypes;

const DocumentType* FindDocumentType(const auto& value, auto member) {
    const auto found = std::ranges::find(*s_documentTypes, value, member);
    return found != s_documentTypes->end() ? &*found : nullptr;
}

} // namespace

std::shared_ptr<ServerObjectDocument> ServerObjectFactory::CreateInstance(std::string_view name) {
    const DocumentType* found = FindDocumentType(name, &DocumentType::name);
    return found ? found->create() : nullptr;
}

std::optional<std::string> ServerObjectFactory::GetObjectType(std::type_index type) {
    const DocumentType* found = FindDocumentType(type, &DocumentType::type);
    return found ? std::optional(found->name) : std::nullopt;
}

void ServerObjectFactory::Register(std::string_view name, std::type_index type, Creator create) {
    if (!FindDocumentType(name, &DocumentType::name)) {
        s_documentTypes->push_back({std::string(name), type, create});
        ServerObjectMappings::GetKeys(*create());
    }
}

} // namespace pw
