#pragma once
// Runs the frame routines of the scene: starts them, resumes each when what it waits for has
// come, and stops them by handle or with their owner.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Routine.h"

namespace glimbo {

class Component;

class RoutineScheduler {
 public:
  ~RoutineScheduler();

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  int RunningCount() const;

  // The frame step: resumes routines waiting for a frame, for time or for a condition.
  void ResumeFrameWaiters();
  // After drawing: resumes routines waiting for the end of the frame.
  void ResumeEndOfFrameWaiters();

  // The earliest time a routine waits for, if any; whether any routine needs every frame.
  std::optional<double> EarliestTimedResume() const;
  bool HasPerFrameWaiters() const;

 private:
  struct Entry {
    std::uint64_t id;
    const Component* owner;
    Routine::Handle handle;
    std::int64_t suspendedFrame;
    bool suspendedAtEndOfFrame = false;
    bool running = false;
    bool finished = false;
  };
  enum class Phase { Frame, EndOfFrame };

  bool IsReady(const Entry& entry, Phase phase) const;
  void Resume(Entry& entry, bool atEndOfFrame);
  void Finish(Entry& entry);
  void ResumeReady(Phase phase);
  void RemoveFinished();
  Entry* FindEntry(std::uint64_t id) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int resumeDepth_ = 0;
};

}  // namespace glimbo
