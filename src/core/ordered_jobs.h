// Work on many items in parallel whose results must come out in the items' order: a
// folder scan reads images on every core and reports them sorted by path.
#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace plinth {

// Runs work(i) for every i in 0..count-1 on up to jobs threads and calls emit(i, result) on
// the calling thread in the order of i, each as soon as it and every item before it are
// done. work must not throw; emit runs alone.
template <class Work, class Emit>
void runInOrder(std::size_t count, unsigned jobs, Work work, Emit emit) {
    using Result = decltype(work(std::size_t{}));
    std::vector<std::optional<Result>> done(count);
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    const auto worker = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            Result result = work(i);
            const std::lock_guard lock(mutex);
            done[i] = std::move(result);
            finished.notify_one();
        }
    };
    std::vector<std::thread> threads;
    const std::size_t wanted = std::min<std::size_t>(std::max(jobs, 1u), count);
    for (std::size_t t = 0; t < wanted; ++t)
        threads.emplace_back(worker);
    for (std::size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        finished.wait(lock, [&] { return done[i].has_value(); });
        Result result = std::move(*done[i]);
        done[i].reset();
        lock.unlock();
        emit(i, result);
    }
    for (std::thread& t : threads)
        t.join();
}

} // namespace plinth
