/*
 * Keeps a queue of jobs and one thread, started by the first job, that runs them in turn.
 */
#include "platform/worker.h"

namespace lantern {

void Worker::Queue(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  if (!thread_.joinable())
    thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  job_queued_.notify_one();
}

void Worker::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (job_queued_.wait(lock, stop, [this] { return !jobs_.empty(); }) &&
         !stop.stop_requested()) {
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Released while the job runs, so that Queue need not wait for it.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace lantern
