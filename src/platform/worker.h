// One thread for the slow jobs that must stay off the frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace lantern {

// Runs its jobs in order. When it ends, it finishes the one in hand and drops the rest.
class Worker {
 public:
  template <typename Job>
  auto Run(Job job) {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    auto result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
  }

 private:
  void Queue(std::function<void()> job);
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any job_queued_;
  std::deque<std::function<void()>> jobs_;
  std::jthread thread_;
};

template <typename Future>
bool IsReady(const Future& future) {
  return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace lantern
