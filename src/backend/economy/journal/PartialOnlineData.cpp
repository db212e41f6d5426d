/*
 * Turns journal records into the body of a POST request. Send passes the options on, and
 * UpdateArgs adds the queue to the arguments that BaseOptions has set.
 */
#include "backend/economy/journal/PartialOnlineData.h"

#include "backend/requests/SendRequest.h"

namespace pw {
namespace {

// The key that names the account depends on the type: a currency goes under "currency_code", and
// anything else under "item_code".
JsonTable QueueEntry(const Mutation& record) {
    const bool isBank = record.objectType == Mutation::ObjectType::BANK;
    const JsonTable parameters{{"type", record.type},
                               {"amount", record.amount},
                               {"description", record.description},
                               {isBank ? "currency_code" : "item_code", record.objectKey}};
    return {{"mutation_index", record.mutationIndex},
            {"object_type", isBank ? PartialOnlineData::BANK_OBJECT : PartialOnlineData::INVENTORY_OBJECT},
            {"parameters", parameters}};
}

} // namespace

void PartialOnlineData::PartialOnlineDataOptions::UpdateArgs(JsonTable& args) const {
    BaseOptions::UpdateArgs(args);
    JsonList queue;
    for (const Mutation& record : m_data) {
        queue.emplace_back(QueueEntry(record));
    }
    // The queue is set even when it is empty, whereas the returned types are left out if there are
    // none.
    args.Set("queue", std::move(queue));
    if (!m_returnedTypes.empty()) {
        args.Set("returned_object_types", m_returnedTypes);
    }
}

void PartialOnlineData::Send(const PartialOnlineDataOptions& options, ErrorCallback error, AnswerCallback success) {
    SendRequest({.method = "POST", .endpoint = "partial-online-data"}, options, std::move(error), std::move(success));
}

} // namespace pw
