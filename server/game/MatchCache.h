#pragma once
// The matches this instance read lately, so that a poll of a match that has not changed is
// answered without the store (ChangeCache, by gid). Where other instances write too, an entry
// lives a short time only: the poll times that they write are not news, and an entry that old
// is read again so that the opponent's last poll stays recent. Only answers come from here; a
// decision that writes (a first poll, a guess, an ending) reads the store afresh.
#include <array>
#include <string>

#include "server/game/ChangeCache.h"
#include "server/store/Store.h"

namespace glimbo::service {

// A match as read from the store, with each player's answer to a poll of it, written once.
struct KeptMatch {
  MatchRecord match;
  std::array<std::string, 2> answers;
};

using MatchCache = ChangeCache<KeptMatch>;

}  // namespace glimbo::service
