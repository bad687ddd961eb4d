#pragma once
// The process's limit on open descriptors. Every connection takes one; so do the store's
// connections, the SQLite files, the log and the listening socket. When accept finds none
// left, a connection cannot even be refused, so the service holds fewer connections than
// the limit and keeps the rest in reserve.
#include <cstdint>

namespace glimbo::service {

// Raises the soft limit to the hard limit, which needs no privilege. Returns the soft limit
// in force afterwards.
std::uint64_t RaiseDescriptorLimit();

// The connections to hold at most under this limit: all but a reserve of an eighth of the
// limit, at least 16 and at most 256 descriptors.
int DefaultConnectionLimit(std::uint64_t descriptorLimit);

}  // namespace glimbo::service
