#pragma once

#include "backend/Callbacks.h"
#include "backend/economy/journal/Mutation.h"
#include "backend/requests/BaseOptions.h"

namespace pw {

/// The request that uploads records of the journal.
namespace PartialOnlineData {

inline constexpr const char* BANK_OBJECT = "bank";
inline constexpr const char* INVENTORY_OBJECT = "base_inventory";

class PartialOnlineDataOptions : public BaseOptions {
public:
    /// The answer is to bring the player's documents of the returned types.
    PartialOnlineDataOptions(std::vector<Mutation> data, std::vector<std::string> returnedTypes)
        : m_data(std::move(data)), m_returnedTypes(std::move(returnedTypes)) {}

    void UpdateArgs(JsonTable& args) const override;

private:
    std::vector<Mutation> m_data;
    std::vector<std::string> m_returnedTypes;
};

void Send(const PartialOnlineDataOptions& options, ErrorCallback error, AnswerCallback success);

} // namespace PartialOnlineData

} // namespace pw
