/*
 * Keeps one entry per started routine and resumes it when its recorded wait is over. Start runs a
 * routine at once to its first wait; after that the two resume passes go over the entries, IsReady
 * decides and Resume runs the next step. Stopping marks an entry finished and frees its coroutine
 * once that isn't running. The entry itself stays until the end of an outermost pass, so indexes
 * and references hold while routines start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace glimbo {
namespace {
// Frame times are sums of float steps; a wait that lands a hair early still counts.
constexpr double kTimeTolerance = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : entries_) {
    if (entry->handle) entry->handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->handle = routine.Release();
  entry->suspendedFrame = Time::frameCount();
  // Entries live on the heap, so this reference outlasts growth of the vector when the routine
  // starts others in its first step.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  Resume(ref, false);
  return RoutineHandle{ref.id};
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) const {
  for (const auto& entry : entries_) {
    // Ids start at 1, so an empty handle's 0 matches nothing.
    if (entry->id == id && !entry->finished) return entry.get();
  }
  return nullptr;
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.finished = true;
  // A routine that stops itself (or hides its own object) is still on the stack: its frame
  // is destroyed once it has suspended.
  if (!entry.running && entry.handle) {
    entry.handle.destroy();
    entry.handle = nullptr;
  }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* entry = FindEntry(handle.id)) Finish(*entry);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && !entry->finished) Finish(*entry);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const { return FindEntry(handle.id) != nullptr; }

int RoutineScheduler::RunningCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineScheduler::Resume(Entry& entry, bool atEndOfFrame) {
  entry.running = true;
  ++resumeDepth_;
  entry.handle.promise().wait = {};
  entry.handle.resume();
  --resumeDepth_;
  entry.running = false;
  entry.suspendedFrame = Time::frameCount();
  entry.suspendedAtEndOfFrame = atEndOfFrame;
  // A routine stopped during its own step was only marked by Finish; now that it has suspended,
  // its frame can be destroyed.
  if (entry.handle.done() || entry.finished) {
    entry.handle.destroy();
    entry.handle = nullptr;
    entry.finished = true;
  }
}

bool RoutineScheduler::IsReady(const Entry& entry, Phase phase) const {
  if (entry.finished || entry.running) return false;
  const RoutineWait& wait = entry.handle.promise().wait;
  const std::int64_t frame = Time::frameCount();
  if (phase == Phase::EndOfFrame) {
    if (wait.kind != RoutineWait::Kind::EndOfFrame) return false;
    // A wait begun earlier in frame 7 ends at the end of frame 7. One begun by a step that itself
    // ran at the end of frame 7 waits for frame 8, so a loop on EndOfFrame steps once per frame.
    return entry.suspendedFrame < frame || !entry.suspendedAtEndOfFrame;
  }
  // What suspended in this frame waits for a later one, even if its time or condition has already
  // come; a NextFrame loop would otherwise step again in the same frame.
  if (entry.suspendedFrame >= frame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::Seconds:
      return Time::time() + kTimeTolerance >= wait.resumeAt;
    case RoutineWait::Kind::Until:
      return !wait.condition || wait.condition();
    case RoutineWait::Kind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::ResumeReady(Phase phase) {
  // Routines started while this runs have already run up to their first wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (IsReady(entry, phase)) Resume(entry, phase == Phase::EndOfFrame);
  }
  // A routine's step may itself set off a pass; erasing entries there would shift the indexes the
  // outer loop still uses.
  if (resumeDepth_ == 0) RemoveFinished();
}

void RoutineScheduler::ResumeFrameWaiters() { ResumeReady(Phase::Frame); }
void RoutineScheduler::ResumeEndOfFrameWaiters() { ResumeReady(Phase::EndOfFrame); }

void RoutineScheduler::RemoveFinished() {
  std::erase_if(entries_, [](const auto& entry) { return entry->finished && !entry->running; });
}

std::optional<double> RoutineScheduler::EarliestTimedResume() const {
  std::optional<double> earliest;
  for (const auto& entry : entries_) {
    // Checked before the promise is read, because a finished entry's handle may be null.
    if (entry->finished) continue;
    const RoutineWait& wait = entry->handle.promise().wait;
    if (wait.kind == RoutineWait::Kind::Seconds && (!earliest || wait.resumeAt < *earliest)) earliest = wait.resumeAt;
  }
  return earliest;
}

bool RoutineScheduler::HasPerFrameWaiters() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const auto& entry) {
    if (entry->finished) return false;
    const auto kind = entry->handle.promise().wait.kind;
    return kind != RoutineWait::Kind::Seconds;
  });
}

}  // namespace glimbo
