/*
 * Shares a range of items between waiting threads and the caller. ForEachBand publishes the work
 * and a new round number under the mutex, wakes the threads, does band 0 itself and waits until
 * the busy count is zero. ForEachPiece builds on it, with a shared counter in place of fixed
 * ranges.
 */
#include "base/WorkerThreads.h"

#include <algorithm>
#include <atomic>

namespace pw {

WorkerThreads::WorkerThreads(int bands) {
    for (int band = 1; band < std::max(bands, 1); ++band) {
        m_threads.emplace_back([this, band] { Serve(band); });
    }
}

WorkerThreads::~WorkerThreads() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    m_wake.notify_all();
    // Joins the threads while the mutex and the condition variables that they use still exist.
    m_threads.clear();
}

std::pair<int, int> WorkerThreads::BandOf(int band, int bands, int count) {
    // Neighbouring bands share an edge, so no item is missed or done twice: 10 items in 3 bands
    // split at 3 and 6. The wide product cannot overflow.
    const auto edge = [&](int at) { return static_cast<int>(static_cast<long long>(count) * at / bands); };
    return {edge(band), edge(band + 1)};
}

void WorkerThreads::ForEachBand(int count, const std::function<void(int, int)>& work) {
    if (count <= 0) {
        return;
    }
    const int bands = std::min(Bands(), count);
    if (bands == 1) {
        work(0, count);
        return;
    }
    {
        const std::scoped_lock lock(m_mutex);
        m_work = &work;
        m_count = count;
        m_busy = bands - 1;
        ++m_round;
    }
    m_wake.notify_all();
    const auto [first, end] = BandOf(0, bands, count);
    work(first, end);
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_busy == 0; });
    m_work = nullptr;
}

void WorkerThreads::ForEachPiece(int count, int size, const std::function<void(int, int)>& work) {
    if (count <= 0) {
        return;
    }
    size = std::max(size, 1);
    const int pieces = (count - 1) / size + 1;
    std::atomic<int> next = 0;
    ForEachBand(std::min(Bands(), pieces), [&](int, int) {
        // The band's own range is ignored; each thread takes the next piece until none is left.
        for (int piece = next++; piece < pieces; piece = next++) {
            work(piece * size, std::min(count, (piece + 1) * size));
        }
    });
}

void WorkerThreads::Serve(int band) {
    unsigned seen = 0;
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return m_isStopping || m_round != seen; });
        if (m_isStopping) {
            return;
        }
        seen = m_round;
        const int bands = std::min(Bands(), m_count);
        // The busy count leaves out threads without a band, so they must not lower it.
        if (band >= bands) {
            continue;
        }
        const auto* work = m_work;
        const auto [first, end] = BandOf(band, bands, m_count);
        lock.unlock();
        (*work)(first, end);
        lock.lock();
        if (--m_busy == 0) {
            m_done.notify_one();
        }
    }
}

} // namespace pw
