#pragma once
// The "state" of a rematch answer: where the offer to play a room match again stands, from the
// side of the player who asks. An offer lasts 30 seconds from the first press of either
// player; "started", "left" and "expired" are final.
namespace glimbo::wire::rematch_state {

// Nobody has offered yet.
inline constexpr const char* kOpen = "open";
// This player offered; the opponent has not yet.
inline constexpr const char* kWaiting = "waiting";
// The opponent offered; this player has not yet.
inline constexpr const char* kOffered = "offered";
// Both offered: the new match is made.
inline constexpr const char* kStarted = "started";
// The opponent left the result, or is in another match: there is no rematch.
inline constexpr const char* kLeft = "left";
// The offer ran out before both took it, or this player left.
inline constexpr const char* kExpired = "expired";

}  // namespace glimbo::wire::rematch_state
