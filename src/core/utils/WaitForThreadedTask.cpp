#include "core/utils/WaitForThreadedTask.h"

#include "platform/Platform.h"

#include <future>

#include <chrono>

namespace pw {

Routine WaitForThreadedTask(std::function<void()> task) {
    std::future<void> result = std::async(std::launch::async, std::move(task));
    if (Platform::Get().framesWaitForWorkers) {
        result.wait();
    }
    do {
        co_await NextFrame();
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    result.get();
}

} // namespace pw
