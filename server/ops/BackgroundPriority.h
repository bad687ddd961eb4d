#pragma once
// Background work (flushing poll times, sweeping overdue matches, committing the store's
// writes) runs below the connection threads: on two cores, a flush of tens of thousands of
// poll times that took its fair share would hold a connection thread off its core for
// milliseconds at a time, and every poll on that thread would wait. Lowered, it runs in the
// time the connection threads leave; under a load that leaves none it still gets a tenth.
namespace glimbo::service {

// Lowers the calling thread (only that thread) to the background priority. Raising it back
// would need a privilege, so there is no way back; a refusal leaves the thread as it was.
void RunThisThreadInTheBackground();

}  // namespace glimbo::service
