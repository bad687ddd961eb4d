#pragma once
// The game service's endpoints under "/pemble-app-v2/": each reads its form fields, checks
// them, does its work through the store and answers the JSON record the game reads.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/wire/ResponseData.h"
#include "server/game/DailySchedule.h"
#include "server/game/DailyWordOrder.h"
#include "server/game/MatchService.h"
#include "server/http/EndpointGroup.h"
#include "server/http/FormFields.h"
#include "server/http/Reply.h"
#include "server/rules/Matchmaking.h"
#include "server/rules/RematchRules.h"
#include "server/rules/WordBank.h"
#include "server/store/Store.h"

namespace glimbo::service {

struct GameRules {
  std::int64_t minimumAppVersion = 0;
  bool maintenance = false;
  // The lobby timeout and the bot wait of Matchmaking.
  std::int64_t lobbyTimeoutMs = 5000;
  std::int64_t botWaitMs = 20'000;
  // A new match opens for guesses this long after it was made (a quarter of its length at
  // most), at one moment for both players however far apart their polls found it: their
  // games count 3, 2, 1 meanwhile.
  std::int64_t openingMs = 3000;
};

// The largest form any game endpoint takes.
inline constexpr std::size_t kLargestGameBody = 64 * 1024;

class GameEndpoints final : public EndpointGroup {
 public:
  GameEndpoints(Store& store, const WordBank& words, MatchService& matches, DailySchedule schedule,
                DailyWordOrder dailyOrder, GameRules rules);

  // `name` is the file name after the base path, such as "lobby_sync.php".
  bool Has(std::string_view name) const override { return handlers_.count(name) > 0; }
  std::size_t BodyLimit(std::string_view /*name*/) const override { return kLargestGameBody; }
  // Reads the request's form; throws RequestError for input that cannot be served.
  Reply Handle(std::string_view name, const HttpRequest& request) override;
  // The answer when memory alone can give it (a game_sync of a match read lately, an idle
  // lobby_sync whose lobby entry was read lately), or nothing. Never waits for the store, so
  // a connection thread may ask; throws like Handle.
  std::optional<Reply> AnswerFromMemory(std::string_view name, const HttpRequest& request) override;

 private:
  Reply ServerCheck(const FormFields& form);
  Reply JoinLobby(const FormFields& form);
  Reply LobbySync(const FormFields& form);
  Reply GameSync(const FormFields& form);
  Reply SubmitWord(const FormFields& form);
  Reply SetNickname(const FormFields& form);
  Reply GetDailyChallenge(const FormFields& form);
  Reply GetDailyArchive(const FormFields& form);
  Reply SetAvatar(const FormFields& form);
  Reply GetOpponentAvatar(const FormFields& form);
  Reply GetVersusStats(const FormFields& form);
  Reply GetMultiplayerStats(const FormFields& form);
  Reply GetLatestMatches(const FormFields& form);
  Reply Rematch(const FormFields& form);

  // The lobby poll the form asks for; throws RequestError for bad input.
  LobbyPoll LobbyPollOf(const FormFields& form) const;
  // The answer to a poll that neither searches nor changes the player's lobby entry.
  Reply IdleLobbyPoll(const LobbyPoll& poll);
  // The store's lobby poll, after which this instance reads the player's entry afresh.
  LobbyAnswer PollLobby(const LobbyPoll& poll, const MatchDraft& draft);

  // A new match's id and an answer for every language that can host matches.
  MatchDraft NewMatchDraft() const;
  // The lobby's answer of a match found, or of none: the match's time as the game counts it.
  ResponseData::LobbySyncResponseData LobbyBody(const LobbyAnswer& answer) const;
  // The match of the request's gid that the requesting player plays in; 404 otherwise.
  MatchView PlayersMatch(const FormFields& form);
  // The daily challenge's answer for a day of the schedule: its word, fixed the first time
  // any instance gave it out.
  Reply DailyAnswer(const std::string& language, const DailyMoment& moment);

  Store& store_;
  const WordBank& words_;
  MatchService& matches_;
  DailySchedule schedule_;
  DailyWordOrder dailyOrder_;
  GameRules rules_;
  Matchmaking matchmaking_;
  // Whoever polls, the same: nothing found, and the match length.
  const Reply idleLobbyAnswer_;
  std::map<std::string, Reply (GameEndpoints::*)(const FormFields&), std::less<>> handlers_;
};

}  // namespace glimbo::service
