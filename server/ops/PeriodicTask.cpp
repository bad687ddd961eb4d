/*
 * Waits one interval, runs the work and waits again, until the destructor sets the stop flag,
 * wakes the thread and joins it.
 */
#include "server/ops/PeriodicTask.h"

#include "server/ops/BackgroundPriority.h"

namespace glimbo::service {

// The thread may enter Run at once, so thread_ must stay the last member declared, after
// everything Run uses.
PeriodicTask::PeriodicTask(std::chrono::milliseconds interval, std::function<void()> work)
    : interval_(interval), work_(std::move(work)), thread_([this] { Run(); }) {}

PeriodicTask::~PeriodicTask() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void PeriodicTask::Run() {
  RunThisThreadInTheBackground();
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
    // Work runs unlocked so the destructor can set stopping_ meanwhile; its join then waits for
    // that run to end. The next interval counts from the end of the work.
    lock.unlock();
    work_();
    lock.lock();
  }
}

}  // namespace glimbo::service
