#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pw {

/// Threads that wait to share out one piece of work at a time, for work too short to start threads for each time.
class WorkerThreads {
public:
    /// Bands of work in all, the calling thread's own included.
    explicit WorkerThreads(int bands);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    int Bands() const { return static_cast<int>(m_threads.size()) + 1; }

    /// Splits the items from 0 to `count` into bands of neighbours, nearly as large as each other, and hands each to
    /// `work` as its first item and the one past its last, on a thread of its own. Returns once every band is done.
    /// A band is never empty, so there are fewer where there are fewer items than bands.
    void ForEachBand(int count, const std::function<void(int first, int end)>& work);
    /// Splits the items from 0 to `count` into pieces of `size` neighbours, the last perhaps smaller, and hands them
    /// out in order, each to whichever thread is free, the calling one among them: a thread that starts late, or meets
    /// harder items, takes fewer. Returns once every piece is done.
    void ForEachPiece(int count, int size, const std::function<void(int first, int end)>& work);

private:
    void Serve(int band);
    static std::pair<int, int> BandOf(int band, int bands, int count);

    std::vector<std::jthread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    const std::function<void(int, int)>* m_work = nullptr;
    int m_count = 0;
    /// Counts the pieces of work handed out, so that each thread takes each piece once.
    unsigned m_round = 0;
    int m_busy = 0;
    bool m_isStopping = false;
};

} // namespace pw
