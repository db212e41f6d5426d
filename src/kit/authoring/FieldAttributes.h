#pragma once

#include <string>

namespace pw {

/// Tells an authoring tool to show a field without letting it be edited.
struct ReadOnlyAttribute {};

/// Tells an authoring tool that a field is a text key, to be picked from a list.
struct TextLookupAttribute {
    std::string filter;
    bool useSubmenus = false;
};

/// Tells an authoring tool to fill in a reference to a component by itself.
struct AutohookAttribute {};

} // namespace pw
