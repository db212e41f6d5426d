#pragma once

#include "core/analytics/OpenSchema.h"

#include <string>
#include <string_view>

namespace pw {

/// An event whose name the caller chooses, with five numbered parameters of each type. Other indices are ignored.
class GenericEvent : public OpenSchema {
public:
    GenericEvent() : OpenSchema("") {}

    /// The name also becomes the join key, unless there is one.
    void SetEventName(std::string_view name);
    void SetUniqueKeyForJoin(std::string_view key) { m_joinKey = key; }
    std::string GetUniqueKeyForJoin() const override { return m_joinKey; }

    void SetStringParam(int index, std::string_view value) { SetParam("string", index, value); }
    void SetIntParam(int index, int value) { SetParam("int", index, value); }
    void SetFloatParam(int index, float value) { SetParam("float", index, value); }
    void SetBoolParam(int index, bool value) { SetParam("bool", index, value); }

private:
    static constexpr int PARAMETERS_OF_EACH_TYPE = 5;

    void SetParam(std::string_view type, int index, Json value);

    std::string m_joinKey;
};

} // namespace pw
