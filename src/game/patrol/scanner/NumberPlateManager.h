#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

/// Hands out registrations in turn, in an order that is shuffled once.
class NumberPlateManager : public MonoSingleton<NumberPlateManager> {
public:
    static void Describe(Fields<NumberPlateManager>& fields);

    std::string GetPlate();

private:
    void Init() override;

    std::vector<std::string> m_numPlates;

    std::size_t m_index = 0;
};

} // namespace pw
