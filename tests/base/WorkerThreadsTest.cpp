#include "base/WorkerThreads.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

#include <gmock/gmock.h>

namespace pw {
namespace {

struct Band {
    int first;
    int end;
    std::thread::id thread;
};

std::vector<Band> BandsOf(WorkerThreads& threads, int count) {
    std::mutex mutex;
    std::vector<Band> bands;
    threads.ForEachBand(count, [&](int first, int end) {
        const std::scoped_lock lock(mutex);
        bands.push_back({first, end, std::this_thread::get_id()});
    });
    std::ranges::sort(bands, {}, &Band::first);
    return bands;
}

TEST(WorkerThreads, HandsEachItemToOneBandOfNeighboursOnAThreadOfItsOwn) {
    struct Case {
        int threads;
        int count;
        int bands;
    };
    for (const auto& [threads, count, expected] : {
             Case{4, 1000, 4},
             Case{4, 3, 3}, // fewer items than threads
             Case{3, 7, 3}, // not a multiple
             Case{1, 10, 1},
             Case{0, 10, 1}, // the caller still does the work
             Case{8, 1, 1},
         }) {
        WorkerThreads workers(threads);
        const std::vector<Band> bands = BandsOf(workers, count);
        ASSERT_EQ(bands.size(), static_cast<std::size_t>(expected)) << threads << " threads, " << count << " items";
        int next = 0;
        std::set<std::thread::id> seen;
        for (const Band& band : bands) {
            EXPECT_EQ(band.first, next);
            EXPECT_GT(band.end, band.first);
            EXPECT_LE(band.end - band.first, count / expected + 1);
            seen.insert(band.thread);
            next = band.end;
        }
        EXPECT_EQ(next, count);
        EXPECT_EQ(seen.size(), bands.size());
    }
}

TEST(WorkerThreads, ReturnsOnlyOnceEveryBandIsDoneRoundAfterRound) {
    WorkerThreads workers(4);
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> done = 0;
        const int count = round % 9; // including none
        workers.ForEachBand(count, [&](int first, int end) {
            std::this_thread::yield();
            done += end - first;
        });
        ASSERT_EQ(done, count) << "in round " << round;
    }
}

TEST(WorkerThreads, HandsOutPiecesOfTheGivenSizeEachOnce) {
    struct Case {
        int threads;
        int count;
        int size;
    };
    for (const auto& [threads, count, size] : {
             Case{4, 100, 10},
             Case{4, 101, 10}, // the last piece smaller
             Case{3, 5, 10},   // one piece, smaller than asked
             Case{8, 64, 1},
             Case{2, 9, 0}, // a size of none is taken as one
             Case{4, 0, 10},
         }) {
        WorkerThreads workers(threads);
        std::mutex mutex;
        std::vector<std::pair<int, int>> pieces;
        workers.ForEachPiece(count, size, [&](int first, int end) {
            const std::scoped_lock lock(mutex);
            pieces.emplace_back(first, end);
        });
        std::ranges::sort(pieces);
        int next = 0;
        for (const auto& [first, end] : pieces) {
            EXPECT_EQ(first, next) << count << " items in pieces of " << size;
            EXPECT_EQ(end - first, std::min(std::max(size, 1), count - first));
            next = end;
        }
        EXPECT_EQ(next, count);
    }
}

// The first piece holds its thread until every other piece is done, which only happens if the other threads take
// them all: a thread does not keep a share of its own.
TEST(WorkerThreads, AThreadThatIsHeldUpLeavesTheRestToTheOthers) {
    WorkerThreads workers(3);
    constexpr int PIECES = 30;
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0;
    std::thread::id heldUp;
    std::set<std::thread::id> others;
    workers.ForEachPiece(PIECES, 1, [&](int first, int) {
        std::unique_lock lock(mutex);
        if (first == 0) {
            heldUp = std::this_thread::get_id();
            // Long enough never to end by itself, short enough not to hang the tests if the pieces are not shared.
            EXPECT_TRUE(changed.wait_for(lock, std::chrono::minutes(1), [&] { return done == PIECES - 1; }));
            return;
        }
        ++done;
        others.insert(std::this_thread::get_id());
        changed.notify_all();
    });
    EXPECT_EQ(done, PIECES - 1);
    EXPECT_FALSE(others.contains(heldUp));
}

} // namespace
} // namespace pw
