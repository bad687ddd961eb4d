#include "server/rules/RematchRules.h"

#include <algorithm>

#include "common/wire/RematchStates.h"

namespace glimbo::service {
namespace {

bool BothOffered(const RematchSeats& seats) { return seats.offeredMs[0] != 0 && seats.offeredMs[1] != 0; }

}  // namespace

bool RematchRules::Over(const RematchSeats& seats, std::int64_t nowMs) {
  if (!seats.nextGid.empty() || seats.left[0] || seats.left[1]) return true;
  if (BothOffered(seats)) return false;
  const std::int64_t first = std::max(seats.offeredMs[0], seats.offeredMs[1]);  // the one offer made
  return first != 0 && nowMs > first + kOfferMs;
}

bool RematchRules::Apply(RematchSeats& seats, int player, bool offer, bool leave, std::int64_t nowMs) {
  if (Over(seats, nowMs)) return false;
  const auto seat = static_cast<std::size_t>(player);
  if (leave) {
    seats.left[seat] = true;
    return false;
  }
  if (offer && seats.offeredMs[seat] == 0) seats.offeredMs[seat] = nowMs;
  return BothOffered(seats);
}

const char* RematchRules::StateFor(const RematchSeats& seats, int player, std::int64_t nowMs) {
  namespace state = wire::rematch_state;
  const auto own = static_cast<std::size_t>(player);
  const std::size_t other = 1 - own;
  if (!seats.nextGid.empty()) return state::kStarted;
  if (seats.left[other]) return state::kLeft;
  if (seats.left[own] || Over(seats, nowMs)) return state::kExpired;
  if (seats.offeredMs[own] != 0) return state::kWaiting;
  if (seats.offeredMs[other] != 0) return state::kOffered;
  return state::kOpen;
}

}  // namespace glimbo::service
