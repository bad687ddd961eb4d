/*
 * Holds the fixed table of bots by language and builds their identities from short entries. Bot
 * joins the names and has AvatarOf write the avatar JSON; Roster keeps the result for the life of
 * the program, and BotsOf and AllBots read from it.
 */
#include "server/bot/BotRoster.h"

#include <map>

#include <fmt/format.h>

#include "common/wire/AvatarParts.h"

namespace glimbo::service {
namespace {

// The numbers are put after the prefix of their avatar part, and the background goes into the JSON
// as it stands.
struct Look {
  const char* background;
  int body, kit, hair, face;
};

// Doubled braces are fmt's escape for a single one. Values are inserted without JSON escaping, so
// none may hold a quote or a backslash.
std::string AvatarOf(const Look& look) {
  namespace avatar = wire::avatar;
  auto part = [](const avatar::Part& kind, int number) {
    return fmt::format(R"({{"key":"{}","value":"{}{}","color":"","extras":""}})", kind.key, kind.prefix, number);
  };
  return fmt::format(R"({{"version":"AvatarV1","extras":"","backgroundColor":"{}","data":[{},{},{},{}]}})",
                     look.background, part(avatar::kBodies, look.body), part(avatar::kKits, look.kit),
                     part(avatar::kHairs, look.hair), part(avatar::kFaces, look.face));
}

// The uid gets its own plain spelling: "Ayşe" with "ayse" gives "Bot Ayşe" and "bot-ayse". It
// carries no language, so two bots with the same uidName anywhere in the roster would share a uid.
BotIdentity Bot(const char* name, const char* uidName, const Look& look) {
  return BotIdentity{fmt::format("bot-{}", uidName), fmt::format("Bot {}", name), AvatarOf(look)};
}

// Built on the first call. The transparent comparison lets BotsOf look up a string_view without
// making a string.
const std::map<std::string, std::vector<BotIdentity>, std::less<>>& Roster() {
  static const std::map<std::string, std::vector<BotIdentity>, std::less<>> roster = {
      {"English",
       {Bot("Ada", "ada", {"#8549CB", 2, 5, 11, 1}), Bot("Milo", "milo", {"#2E8B57", 1, 9, 3, 2}),
        Bot("Ruby", "ruby", {"#C0392B", 3, 14, 7, 3}), Bot("Finn", "finn", {"#2874A6", 2, 2, 13, 1})}},
      {"Turkish",
       {Bot("Elif", "elif", {"#D35400", 1, 12, 9, 3}), Bot("Deniz", "deniz", {"#117A65", 3, 6, 1, 1}),
        Bot("Emre", "emre", {"#5B2C6F", 2, 16, 4, 2}), Bot("Ayşe", "ayse", {"#B7950B", 1, 3, 12, 3})}},
      {"German",
       {Bot("Lena", "lena", {"#1F618D", 3, 8, 10, 1}), Bot("Jonas", "jonas", {"#7D6608", 1, 11, 2, 2}),
        Bot("Greta", "greta", {"#943126", 2, 17, 6, 3}), Bot("Paul", "paul", {"#196F3D", 3, 1, 14, 2})}},
      {"Spanish",
       {Bot("Lucía", "lucia", {"#A04000", 1, 7, 8, 1}), Bot("Mateo", "mateo", {"#21618C", 2, 13, 5, 2}),
        Bot("Sofía", "sofia", {"#6C3483", 3, 4, 11, 3}), Bot("Diego", "diego", {"#0E6655", 1, 15, 1, 1})}},
  };
  return roster;
}

// Gives BotsOf something lasting to refer to when a language is not found.
const std::vector<BotIdentity> kNoBots;

}  // namespace

const std::vector<BotIdentity>& BotsOf(std::string_view language) {
  const auto found = Roster().find(language);
  return found == Roster().end() ? kNoBots : found->second;
}

// Returns copies, grouped by language in the map's sorted order: English, German, Spanish,
// Turkish.
std::vector<BotIdentity> AllBots() {
  std::vector<BotIdentity> bots;
  for (const auto& [language, ofLanguage] : Roster()) bots.insert(bots.end(), ofLanguage.begin(), ofLanguage.end());
  return bots;
}

}  // namespace glimbo::service
