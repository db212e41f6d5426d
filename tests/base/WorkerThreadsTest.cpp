#include "base/WorkerThreads.h"

#include <atomic>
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

} // namespace
} // namespace pw
