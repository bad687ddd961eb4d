#pragma once
// The bots that stand in for an opponent in quick matches, a few per language. Each is a
// user of the store like any player, so its matches count in the statistics and a player
// sees its own record against that bot. Its nickname starts with "Bot", which every
// language of the game reads, and keeps to the nickname rules; its avatar is a valid one.
// A bot's uid is not of the form a player's uid takes, so no request can speak as a bot.
#include <string>
#include <string_view>
#include <vector>

namespace glimbo::service {

struct BotIdentity {
  std::string uid;
  std::string nickname;
  std::string avatar;  // the avatar JSON as the service keeps it
};

// The bots of one language; none for a language the game does not know.
const std::vector<BotIdentity>& BotsOf(std::string_view language);

// Every bot of every language.
std::vector<BotIdentity> AllBots();

}  // namespace glimbo::service
