#pragma once

#include "backend/queue/QueueItem.h"

namespace pw {

class Server;
struct Envelope;
namespace HTTP {
struct Response;
}

/// The requests that wait or are under way, in the order of their queueing. It sends them twice a second, and sees
/// each answer through to its callers.
class RequestQueue : public Tracked {
public:
    using Item = std::shared_ptr<QueueItem>;

    static constexpr float QUEUE_REFRESH_TIME = 0.5f;  // seconds
    static constexpr float PROCESSING_PAUSE_TIME = 30; // seconds
    static constexpr int MAX_RETRIES = 2;

    explicit RequestQueue(Server& server) : m_server(server) {}

    static bool IsVeskarRequest(const Request& request) { return request.urlOverride.empty(); }

    void Start();
    /// Gives the item its key, and answers it from the cache, merges it with its twin, queues it or drops it.
    void Add(const Item& item);
    void CheckQueue();
    void SetPaused(bool paused) { m_queuePaused = paused; }
    const std::vector<Item>& Items() const { return m_items; }

    /// Without force, an item that has had its retries fails.
    static void RetryQueueItem(QueueItem& item, bool force);
    /// Stops saving the requests that the server has taken. True when one of them was to be saved and has been taken
    /// since the last call, so that a cache file written before may still hold it.
    bool TakeDeliveredRetries();

private:
    Routine Tick();
    bool AnswerFromCache(QueueItem& item);
    bool IsFrozenOut(const Request& request) const;
    bool HasAddress(const Request& request) const;
    void SendOrFail(const Item& item);
    void AuthRequest(const Item& item);
    std::shared_ptr<HTTP::Request> CreateSignedCall(QueueItem& item) const;
    Routine TimeOut(Item item);
    void NoteDelivery(const HTTP::Response& response, QueueItem& item);

    Routine ProcessResponseRecieved(std::shared_ptr<const HTTP::Request> call, Item item);
    bool CheckServerKnownErrors(const HTTP::Response& response, QueueItem& item);
    Routine ProcessProcessing();
    void ProcessUpdateAvailable();
    void ProcessServerMaintenance() { m_queuePaused = true; }
    void ProcessUserLocked() { m_queuePaused = true; }
    void Deliver(const Envelope& envelope, int httpStatus, QueueItem& item);

    Server& m_server;
    std::vector<Item> m_items;
    bool m_queuePaused = false;
    bool m_hasDeliveredRetries = false;
};

} // namespace pw
