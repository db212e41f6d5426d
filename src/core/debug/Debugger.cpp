/*
 * Turns JSON tables into indented text, and supplies the colour codes and the loading of the debug
 * switches. ServerObjectAsString and the helpers call one another for nested values, passing the
 * level down to set the indent.
 */
#include "core/debug/Debugger.h"

#include "base/json/JsonCodec.h"
#include "core/debug/DebuggerSettingsScriptable.h"
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace pw {
namespace {

std::string DumpPlain(const Json& value) {
    // Texts come back without quotes, as list elements show them; DumpMember adds quotes itself. A
    // value that cannot be encoded reads "NaN".
    return value.Is<std::string>() ? value.Text() : JSON::JsonEncode(value).value_or("NaN");
}

std::string DumpList(const JsonList& list, int level) {
    // In a list under a level 0 table, plain elements get two tabs and the closing bracket one.
    const std::string line = "\n" + Debugger::GetTabs(level + 2);
    std::string text = "[";
    for (const Json& element : list) {
        const char* comma = &element == &list.back() ? "" : ",";
        if (element.IsNull()) {
            text += line + " null,";
        } else if (element.Is<JsonTable>()) {
            // A nested table starts with its own line break, so none is added here.
            text += Debugger::ServerObjectAsString(element.Table(), level + 1) + comma;
        } else {
            text += line + DumpPlain(element) + comma;
        }
    }
    return text + "\n" + Debugger::GetTabs(level + 1) + "]";
}

/// All that follows a member's key.
std::string DumpMember(const Json& value, int level) {
    if (value.Is<JsonList>()) {
        return ": " + DumpList(value.List(), level);
    }
    if (value.Is<JsonTable>()) {
        return " : " + Debugger::ServerObjectAsString(value.Table(), level + 1);
    }
    return " : " + (value.Is<std::string>() ? '"' + value.Text() + '"' : DumpPlain(value));
}

} // namespace

void Debugger::Init() {
    Resources::Load<DebuggerSettingsScriptable>(DebuggerSettingsScriptable::SCRIPTABLE_RESOURCES_PATH);
}

std::string_view Debugger::GetColour(Colour colour) {
    constexpr std::array COLOURS = {"C0C0C0FF", "FF0000FF", "00FFFFFF", "00FF00FF", "FFFF00FF", "000000FF"};
    // The order of COLOURS must follow the Colour enum. A negative value becomes a huge index in
    // the cast and so also falls back to the first entry.
    const auto index = static_cast<std::size_t>(colour);
    return COLOURS[index < COLOURS.size() ? index : 0];
}

std::string Debugger::ServerObjectAsString(const JsonTable& table, int level) {
    const std::string line = "\n" + GetTabs(level);
    std::string text = line + "{";
    const char* separator = "";
    for (const auto& [key, value] : table) {
        // The first pass takes the empty separator and leaves a comma for the rest, so no comma
        // trails. A member "a" of 1 at level 0 gives a brace, a tabbed "a" : 1 and a brace, on
        // three lines.
        text += fmt::format("{}{}\t\"{}\"{}", std::exchange(separator, ","), line, key, DumpMember(value, level));
    }
    return text + line + "}";
}

} // namespace pw
