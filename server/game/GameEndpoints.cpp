#include "server/game/GameEndpoints.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "common/Casing.h"
#include "common/ContentFiles.h"
#include "server/game/AvatarRules.h"
#include "server/game/InputChecks.h"
#include "server/game/SyncData.h"
#include "server/ops/Clock.h"
#include "server/ops/Random.h"

namespace glimbo::service {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLatestMatchCount = 10;
constexpr std::size_t kLongestGuessBytes = 64;
// Daily timestamps travel as 32-bit integers; leave room for a day and a time zone.
constexpr std::int64_t kLatestDeviceTs = INT32_MAX - 2 * 86'400;

std::string Language(const FormFields& form) {
  const std::string& language = form.Required("lang");
  if (!IsKnownLanguage(language)) throw RequestError(400, "unknown_language", "unknown language \"" + language + "\"");
  return language;
}

std::string UserId(const FormFields& form) {
  const std::string& uid = form.Required("uid");
  if (!IsValidUserId(uid)) throw RequestError(400, "invalid_uid", "a uid is 30 characters of a-z and 0-9");
  return uid;
}

std::string GameId(const FormFields& form) {
  const std::string& gid = form.Required("gid");
  if (!IsValidGameId(gid)) throw RequestError(400, "invalid_gid", "a gid is 32 hexadecimal digits");
  return gid;
}

bool Flag(const FormFields& form, const std::string& name) {
  const std::string& value = form.Required(name);
  if (value != "0" && value != "1") throw RequestError(400, "invalid_field", "\"" + name + "\" must be 1 or 0");
  return value == "1";
}

Json TallyJson(const Tally& tally) {
  Json data;
  data["win"] = tally.win;
  data["tie"] = tally.tie;
  data["lose"] = tally.lose;
  return data;
}

std::string UtcDateTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

Json Succeeded() {
  Json body;
  body["succeed"] = true;
  return body;
}

}  // namespace

GameEndpoints::GameEndpoints(Store& store, const WordBank& words, MatchService& matches, DailySchedule schedule,
                             DailyWordOrder dailyOrder, GameRules rules, Metrics& metrics, Log& log)
    : store_(store),
      words_(words),
      matches_(matches),
      schedule_(schedule),
      dailyOrder_(std::move(dailyOrder)),
      rules_(rules),
      metrics_(metrics),
      log_(log),
      handlers_{
          {"server_check.php", &GameEndpoints::ServerCheck},
          {"join_lobby.php", &GameEndpoints::JoinLobby},
          {"lobby_sync.php", &GameEndpoints::LobbySync},
          {"game_sync.php", &GameEndpoints::GameSync},
          {"submit_word.php", &GameEndpoints::SubmitWord},
          {"set_nickname.php", &GameEndpoints::SetNickname},
          {"get_daily_challenge.php", &GameEndpoints::GetDailyChallenge},
          {"set_avatar.php", &GameEndpoints::SetAvatar},
          {"get_opponent_avatar.php", &GameEndpoints::GetOpponentAvatar},
          {"get_versus_stats.php", &GameEndpoints::GetVersusStats},
          {"get_multiplayer_stats.php", &GameEndpoints::GetMultiplayerStats},
          {"get_latest_matches.php", &GameEndpoints::GetLatestMatches},
      } {}

Reply GameEndpoints::Handle(std::string_view name, const FormFields& form) {
  const auto found = handlers_.find(name);
  if (found == handlers_.end()) throw RequestError(404, "not_found", "no such endpoint");
  return (this->*found->second)(form);
}

Reply GameEndpoints::ServerCheck(const FormFields& form) {
  const std::string& language = form.Required("lang");
  const auto appVersion = ParseInteger(form.Required("app_version"));
  if (!appVersion) throw RequestError(400, "invalid_field", "\"app_version\" must be a whole number");
  Json body;
  auto refuse = [&](const char* error, const char* description) {
    body["can_play"] = false;
    body["error"] = error;
    body["description"] = description;
    return JsonReply(body);
  };
  if (!IsKnownLanguage(language)) return refuse("unknown_language", "this language is not played here");
  if (*appVersion < rules_.minimumAppVersion) return refuse("old_client", "please update the game");
  if (rules_.maintenance) return refuse("in_maintenance", "the service is in maintenance");
  if (!words_.CanHostMatches(language)) return refuse("language_unavailable", "no online matches in this language yet");
  body["can_play"] = true;
  body["error"] = "";
  body["description"] = "";
  return JsonReply(body);
}

Reply GameEndpoints::JoinLobby(const FormFields& form) {
  LobbyPoll poll;
  poll.language = Language(form);
  poll.uid = UserId(form);
  poll.nowMs = NowMs();
  poll.activeSinceMs = poll.nowMs - rules_.lobbyTimeoutMs;
  store_.PollLobby(poll, MatchDraft{});
  return JsonReply(Succeeded());
}

Reply GameEndpoints::LobbySync(const FormFields& form) {
  LobbyPoll poll;
  poll.language = Language(form);
  poll.uid = UserId(form);
  const std::string& room = form.Required("room_id");
  poll.autoMatch = Flag(form, "auto_match");
  poll.searching = Flag(form, "is_searching");
  const bool noRoom = room.empty() || room == "_";
  if (!noRoom && !IsValidRoomCode(room)) {
    throw RequestError(400, "invalid_field", fmt::format("a room code has 1 to {} printable characters", kLongestRoomCode));
  }
  // A quick match ignores the room; a room search without a code searches nothing.
  if (!poll.autoMatch) {
    poll.roomCode = noRoom ? std::string() : room;
    if (noRoom) poll.searching = false;
  }
  poll.nowMs = NowMs();
  poll.activeSinceMs = poll.nowMs - rules_.lobbyTimeoutMs;

  MatchDraft draft;
  if (poll.searching) {
    const auto& answers = words_.MatchWords(poll.language);
    if (answers.empty() || !words_.CanHostMatches(poll.language)) {
      Json body;
      body["succeed"] = false;
      body["is_found"] = false;
      body["gid"] = "";
      body["opponent_nickname"] = "";
      body["error"] = "language_unavailable";
      return JsonReply(body);
    }
    draft = MatchDraft{RandomHex(16), answers[RandomBelow(answers.size())]};
  }
  const LobbyAnswer answer = store_.PollLobby(poll, draft);
  if (answer.created) {
    metrics_.RecordMatchStarted(poll.language, !poll.autoMatch);
    log_.Info("match_created", {{"gid", answer.gid}, {"language", poll.language}, {"room", !poll.autoMatch}});
  }
  Json body;
  body["succeed"] = true;
  body["is_found"] = answer.found;
  body["gid"] = answer.gid;
  body["opponent_nickname"] = answer.opponentNickname;
  return JsonReply(body);
}

MatchView GameEndpoints::PlayersMatch(const FormFields& form) {
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  auto view = matches_.Peek(uid, gid, language);
  if (!view) throw RequestError(404, "unknown_match", "no match of this player has this gid");
  return *view;
}

Reply GameEndpoints::GameSync(const FormFields& form) {
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  const auto view = matches_.Sync(uid, gid, language);
  if (!view) throw RequestError(404, "unknown_match", "no match of this player has this gid");
  Json body = Succeeded();
  body["sync_data"] = SyncDataFor(view->match, view->player);
  return JsonReply(body);
}

Reply GameEndpoints::SubmitWord(const FormFields& form) {
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  const std::string& typed = form.Required("word");
  if (typed.size() > kLongestGuessBytes || !PrintableUtf16Length(typed)) {
    throw RequestError(400, "invalid_field", "\"word\" must be a short printable text");
  }
  const std::string word = ToLowerWithRules(typed, CasingRulesForLanguage(language));
  const auto answer = matches_.Submit(uid, gid, language, word);
  if (!answer) throw RequestError(404, "unknown_match", "no match of this player has this gid");
  Json body;
  body["succeed"] = !answer->wordExists || answer->taken;
  body["word_exists"] = answer->wordExists;
  body["sync_data"] = SyncDataFor(answer->view.match, answer->view.player);
  if (answer->wordExists && !answer->taken) body["error"] = "match_over";
  return JsonReply(body);
}

Reply GameEndpoints::SetNickname(const FormFields& form) {
  const std::string uid = UserId(form);
  const std::string& nickname = form.Required("nickname");
  Json body;
  if (const auto problem = NicknameProblem(nickname)) {
    // The game keeps whatever nickname it receives, so send back the one still held.
    store_.EnsureUser(uid);
    body["succeed"] = false;
    body["nickname"] = store_.Nickname(uid);
    body["error"] = *problem;
    return JsonReply(body);
  }
  store_.SetNickname(uid, nickname);
  body["succeed"] = true;
  body["nickname"] = nickname;
  body["error"] = "";
  return JsonReply(body);
}

Reply GameEndpoints::GetDailyChallenge(const FormFields& form) {
  const std::string language = Language(form);
  const auto deviceTs = ParseInteger(form.Required("device_ts"));
  if (!deviceTs || *deviceTs < 0 || *deviceTs > kLatestDeviceTs) {
    throw RequestError(400, "invalid_field", "\"device_ts\" must be whole seconds since 1970");
  }
  Json body;
  auto refuse = [&](const char* error) {
    body["succeed"] = false;
    body["error"] = error;
    return JsonReply(body);
  };
  const auto& dailyWords = words_.DailyWords(language);
  if (dailyWords.empty()) return refuse("no_daily_words");
  const auto moment = schedule_.At(NowMs() / 1000, *deviceTs);
  if (!moment) return refuse("not_started");
  const std::string word = store_.DailyWord(language, moment->dayNo, [&] {
    return dailyWords[dailyOrder_.IndexForDay(language, moment->dayNo, dailyWords.size())];
  });
  body["succeed"] = true;
  body["error"] = "";
  Json data;
  data["word"] = word;
  data["activate_ts"] = moment->activateTs;
  data["current_ts"] = moment->currentTs;
  data["next_word_ts"] = moment->nextWordTs;
  data["day_no"] = moment->dayNo;
  data["dt"] = moment->dt;
  body["data"] = data;
  return JsonReply(body);
}

Reply GameEndpoints::SetAvatar(const FormFields& form) {
  const std::string uid = UserId(form);
  const auto avatar = NormalizeAvatar(form.Required("avatar"));
  Json body;
  if (!avatar) {
    store_.EnsureUser(uid);
    body["succeed"] = false;
    body["error"] = "invalid_avatar";
    body["avatar"] = store_.Avatar(uid);
    return JsonReply(body);
  }
  store_.SetAvatar(uid, *avatar);
  body["succeed"] = true;
  body["error"] = "";
  body["avatar"] = *avatar;
  return JsonReply(body);
}

Reply GameEndpoints::GetOpponentAvatar(const FormFields& form) {
  const MatchView view = PlayersMatch(form);
  Json body = Succeeded();
  body["error"] = "";
  body["avatar"] = store_.Avatar(view.match.players.at(static_cast<std::size_t>(1 - view.player)).uid);
  return JsonReply(body);
}

Reply GameEndpoints::GetVersusStats(const FormFields& form) {
  const MatchView view = PlayersMatch(form);
  const std::string& uid = view.match.players.at(static_cast<std::size_t>(view.player)).uid;
  const std::string& opponent = view.match.players.at(static_cast<std::size_t>(1 - view.player)).uid;
  Json body = Succeeded();
  body["data"] = TallyJson(store_.VersusTally(uid, opponent, view.match.language));
  return JsonReply(body);
}

Reply GameEndpoints::GetMultiplayerStats(const FormFields& form) {
  const std::string uid = UserId(form);
  const std::string language = Language(form);
  Json body = Succeeded();
  body["data"] = TallyJson(store_.TotalTally(uid, language));
  return JsonReply(body);
}

Reply GameEndpoints::GetLatestMatches(const FormFields& form) {
  const std::string uid = UserId(form);
  const std::string language = Language(form);
  Json matches = Json::array();
  for (const MatchHistoryEntry& entry : store_.LatestMatches(uid, language, kLatestMatchCount)) {
    Json match;
    match["opponent_nickname"] = entry.opponentNickname;
    match["result"] = entry.result;
    match["create_dt"] = UtcDateTime(entry.createdMs);
    matches.push_back(match);
  }
  Json body = Succeeded();
  body["data"] = matches;
  return JsonReply(body);
}

}  // namespace glimbo::service
