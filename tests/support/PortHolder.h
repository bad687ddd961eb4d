#pragma once
// Whether a process started for a test is the one listening on its port. A free port may be
// handed to two tests that run at once, so an answer on the port alone could come from the
// other test's server.
#include <sys/types.h>

namespace glimbo::testing {

// Whether the loopback port has a listening socket and every one is `process`'s own.
bool HoldsEveryListenerOn(pid_t process, int port);

}  // namespace glimbo::testing
