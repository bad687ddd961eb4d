/*
 * Turns each game request into checked form fields, one handler call and one reply. Handle finds
 * the handler in a table and parses the body; the handler reads its fields through the helpers at
 * the top, which throw a RequestError on bad input before the store or the matches are asked.
 * AnswerFromMemory is a second way in for two of the endpoints: it applies the same checks and
 * returns nothing when memory cannot answer, which leaves the request to Handle. Both ways build a
 * lobby sync's poll in LobbyPollOf, so they judge the same search.
 */
#include "server/game/GameEndpoints.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "common/Casing.h"
#include "common/ContentFiles.h"
#include "common/NicknameRule.h"
#include "common/SecureRandom.h"
#include "common/wire/DailyRefusals.h"
#include "common/wire/ErrorAnswer.h"
#include "common/wire/FormFieldNames.h"
#include "common/wire/Refusals.h"
#include "common/wire/ResponseData.h"
#include "common/wire/ServicePaths.h"
#include "server/game/AvatarRules.h"
#include "server/game/InputChecks.h"
#include "server/game/SyncData.h"
#include "server/ops/Clock.h"

namespace glimbo::service {
namespace {

namespace field = wire::field;
using RD = ResponseData;

constexpr int kLatestMatchCount = 10;
// Counted in bytes of the text as typed, before it is lowercased, so letters outside ASCII use up
// more than one each.
constexpr std::size_t kLongestGuessBytes = 64;
// Daily timestamps travel as 32-bit integers; leave room for a day and a time zone.
constexpr std::int64_t kLatestDeviceTs = INT32_MAX - 2 * 86'400;

// Handlers can use the result without testing it again. ServerCheck reads the field itself
// instead, because it answers an unknown language with a refusal record and not with a thrown 400.
std::string Language(const FormFields& form) {
  const std::string& language = form.Required(field::kLang);
  if (!IsKnownLanguage(language))
    throw RequestError(400, wire::refusal::kUnknownLanguage, "unknown language \"" + language + "\"");
  return language;
}

// Only the shape is checked: a well-formed uid that nobody has used yet passes.
std::string UserId(const FormFields& form) {
  const std::string& uid = form.Required(field::kUid);
  if (!IsValidUserId(uid)) throw RequestError(400, "invalid_uid", "a uid is 30 characters of a-z and 0-9");
  return uid;
}

std::string GameId(const FormFields& form) {
  const std::string& gid = form.Required(field::kGid);
  if (!IsValidGameId(gid)) throw RequestError(400, "invalid_gid", "a gid is 32 hexadecimal digits");
  return gid;
}

// Accepts exactly "0" and "1". Anything else, such as "true" or an empty text, is a 400 and is not
// quietly read as false.
bool Flag(const FormFields& form, const std::string& name) {
  const std::string& value = form.Required(name);
  if (value != "0" && value != "1") throw RequestError(400, "invalid_field", "\"" + name + "\" must be 1 or 0");
  return value == "1";
}

// Accepts 0 to 2147310847, which is 2147483647 less two days of 86400 seconds. DailyAnswer relies
// on this bound when it narrows the day number to an int.
std::int64_t DeviceTs(const FormFields& form) {
  const auto deviceTs = ParseInteger(form.Required(field::kDeviceTs));
  if (!deviceTs || *deviceTs < 0 || *deviceTs > kLatestDeviceTs) {
    throw RequestError(400, "invalid_field", "\"device_ts\" must be whole seconds since 1970");
  }
  return *deviceTs;
}

// Whether a match poll leaves the match; a poll without the field does not.
bool Leaving(const FormFields& form) {
  const auto value = form.Optional(field::kLeave);
  if (value && *value != "0" && *value != "1") throw RequestError(400, "invalid_field", "\"leave\" must be 1 or 0");
  // An absent field is an empty optional, which compares unequal to "1", so it yields false
  // without a test of its own.
  return value == "1";
}

// The answer to a lobby poll of a player who does not search: nothing found, and the length
// of a match, which the game shows before it searches.
Reply IdleLobbyAnswer(std::int64_t matchMs) {
  RD::LobbySyncResponseData body;
  body.succeed = true;
  body.match_seconds = static_cast<float>(matchMs) / 1000.0f;
  return JsonReply(body);
}

// The division drops the milliseconds: 1999 becomes second 1 and is written 1970-01-01 00:00:01.
// gmtime keeps the text in UTC whatever time zone the server runs in.
std::string UtcDateTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(seconds));
}

}  // namespace

// The store, the word bank and the match service are held by reference and must outlive this
// object; the schedule, word order and rules are its own. The idle lobby reply is built once here,
// so it keeps the match length that the match service reports at this moment. A new endpoint needs
// an entry in the handler table: both Has and Handle go by it.
GameEndpoints::GameEndpoints(Store& store, const WordBank& words, MatchService& matches, DailySchedule schedule,
                             DailyWordOrder dailyOrder, GameRules rules)
    : store_(store),
      words_(words),
      matches_(matches),
      schedule_(schedule),
      dailyOrder_(std::move(dailyOrder)),
      rules_(rules),
      matchmaking_(rules.lobbyTimeoutMs, rules.botWaitMs),
      idleLobbyAnswer_(IdleLobbyAnswer(matches.MatchMs())),
      handlers_{
          {wire::kServerCheck, &GameEndpoints::ServerCheck},
          {wire::kJoinLobby, &GameEndpoints::JoinLobby},
          {wire::kLobbySync, &GameEndpoints::LobbySync},
          {wire::kGameSync, &GameEndpoints::GameSync},
          {wire::kSubmitWord, &GameEndpoints::SubmitWord},
          {wire::kSetNickname, &GameEndpoints::SetNickname},
          {wire::kGetDailyChallenge, &GameEndpoints::GetDailyChallenge},
          {wire::kGetDailyArchive, &GameEndpoints::GetDailyArchive},
          {wire::kSetAvatar, &GameEndpoints::SetAvatar},
          {wire::kGetOpponentAvatar, &GameEndpoints::GetOpponentAvatar},
          {wire::kGetVersusStats, &GameEndpoints::GetVersusStats},
          {wire::kGetMultiplayerStats, &GameEndpoints::GetMultiplayerStats},
          {wire::kGetLatestMatches, &GameEndpoints::GetLatestMatches},
          {wire::kRematch, &GameEndpoints::Rematch},
      } {}

// The name is looked up before the body is parsed, so an unknown endpoint is a 404 even when its
// form is malformed.
Reply GameEndpoints::Handle(std::string_view name, const HttpRequest& request) {
  const auto found = handlers_.find(name);
  if (found == handlers_.end()) throw RequestError(404, "not_found", "no such endpoint");
  return (this->*found->second)(FormFields::Parse(request.contentType, request.body));
}

// Reasons to refuse come back as an ordinary record with an error code, and the first that applies
// wins: language, app version, maintenance, then whether the language can host matches. With a
// minimum version of 120, version 119 is refused and 120 goes on to the next test. Only an
// app_version that is not a whole number is thrown as a 400.
Reply GameEndpoints::ServerCheck(const FormFields& form) {
  const std::string& language = form.Required(field::kLang);
  const auto appVersion = ParseInteger(form.Required(field::kAppVersion));
  if (!appVersion) throw RequestError(400, "invalid_field", "\"app_version\" must be a whole number");
  auto refuse = [](const char* error, const char* description) {
    return JsonReply(RD::ServerCheckResponseData{false, error, description});
  };
  if (!IsKnownLanguage(language)) return refuse(wire::refusal::kUnknownLanguage, "this language is not played here");
  if (*appVersion < rules_.minimumAppVersion) return refuse(wire::refusal::kOldClient, "please update the game");
  if (rules_.maintenance) return refuse(wire::refusal::kInMaintenance, "the service is in maintenance");
  if (!words_.CanHostMatches(language))
    return refuse(wire::refusal::kLanguageUnavailable, "no online matches in this language yet");
  return JsonReply(RD::ServerCheckResponseData{true, "", ""});
}

LobbyAnswer GameEndpoints::PollLobby(const LobbyPoll& poll, const MatchDraft& draft) {
  // Must be declared before the store call: a local is destroyed after the call returns or throws,
  // so the player's lobby entry is forgotten on both paths.
  const ForgetWhenDone forget(matches_.Lobby(), poll.uid);
  return store_.PollLobby(poll, draft);
}

// Joining is a lobby poll with a default search and an empty draft. The store's answer is not
// used, so this reply never tells of a match.
Reply GameEndpoints::JoinLobby(const FormFields& form) {
  const std::string language = Language(form);
  PollLobby(matchmaking_.Poll(UserId(form), language, LobbySearch{}, NowMs()), MatchDraft{});
  return JsonReply(RD::JoinLobbyResponseData{true});
}

LobbyPoll GameEndpoints::LobbyPollOf(const FormFields& form) const {
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string& room = form.Required(field::kRoomId);
  LobbySearch search;
  search.autoMatch = Flag(form, field::kAutoMatch);
  search.searching = Flag(form, field::kIsSearching);
  // An empty field and the kNoRoom text both mean that no room is wanted. The room code then keeps
  // its default and skips the validity check.
  const bool noRoom = room.empty() || room == field::kNoRoom;
  if (!noRoom && !IsValidRoomCode(room)) {
    throw RequestError(400, "invalid_field",
                       fmt::format("a room code has 1 to {} printable characters", kLongestRoomCode));
  }
  // Codes are found however the player types their case.
  if (!noRoom) search.roomCode = RoomKey(room);
  return matchmaking_.Poll(uid, language, search, NowMs());
}

// Callers must first have found a lobby entry with the same search as this poll. Only the uid and
// the time are noted here, so any other change the poll carries would be lost.
Reply GameEndpoints::IdleLobbyPoll(const LobbyPoll& poll) {
  // Only the time the player was seen changes, and that goes to the store with the next flush.
  matches_.Heard().NoteLobbyPoll(poll.uid, poll.nowMs);
  return idleLobbyAnswer_;
}

// A poll that does not search and equals the stored entry ends after a read. Every other poll goes
// through PollLobby, and a searching one brings a draft along in case the store makes a match from
// it.
Reply GameEndpoints::LobbySync(const FormFields& form) {
  const LobbyPoll poll = LobbyPollOf(form);
  if (!poll.searching) {
    LobbyCache& lobby = matches_.Lobby();
    // The mark must be taken before the entry is read. Put receives it together with the entry,
    // and a mark taken later could say nothing about a change made during the read.
    const std::uint64_t mark = lobby.Mark(poll.uid);
    const auto entry = store_.ReadLobbyEntry(poll.uid);
    if (entry && Matchmaking::SameSearch(*entry, poll)) {
      // The callback may run after this function has returned, so it holds its own copies of the
      // poll and the entry. The lobby can be captured by reference because the match service owns
      // it.
      store_.AfterCommit([&lobby, poll, kept = std::make_shared<const LobbyEntry>(*entry), mark] {
        lobby.Put(poll.uid, kept, mark, poll.nowMs);
      });
      return IdleLobbyPoll(poll);
    }
  }
  MatchDraft draft;
  if (poll.searching) {
    // Tested before a draft is made and before the store is asked, so a search in such a language
    // never reaches the store's lobby poll.
    if (!words_.CanHostMatches(poll.language)) {
      RD::LobbySyncResponseData refusal;
      refusal.error = wire::refusal::kLanguageUnavailable;
      return JsonReply(refusal);
    }
    draft = NewMatchDraft();
    // Rooms are for friends: only a quick match is ever given a bot.
    // Its first guess comes a share of the match's length in, well after the opening.
    if (poll.botForQueuedByMs) draft.bot = matches_.OfferBot(poll.language);
  }
  const LobbyAnswer answer = PollLobby(poll, draft);
  // Tied to created and not to found, so being told of a match that already exists does not record
  // it again. The last argument is true for a room match; Rematch passes true outright.
  if (answer.created) matches_.RecordCreated(answer, answer.language, !poll.autoMatch);
  return JsonReply(LobbyBody(answer));
}

// Draws an answer for each language that can host matches, since the match's language is settled
// only when the store pairs the players. A language that cannot host gets no entry in the answers.
MatchDraft GameEndpoints::NewMatchDraft() const {
  MatchDraft draft;
  // Sixteen random bytes written in hexadecimal give the 32 digits that GameId demands of every
  // later request for this match.
  draft.gid = SecureRandom::HexToken(16);
  // A room may turn out to be of another language than the joiner's.
  for (const std::string_view name : kLanguageNames) {
    const std::string language(name);
    const auto& answers = words_.MatchWords(language);
    if (words_.CanHostMatches(language)) draft.answers[language] = answers[SecureRandom::Index(answers.size())];
  }
  return draft;
}

ResponseData::LobbySyncResponseData GameEndpoints::LobbyBody(const LobbyAnswer& answer) const {
  // The game counts the match down from its length, so its clock and the referee's agree.
  RD::LobbySyncResponseData body;
  body.succeed = true;
  body.is_found = answer.found;
  body.gid = answer.gid;
  body.opponent_nickname = answer.opponentNickname;
  // The full length, which stands when no match is found. A found match replaces it below with the
  // time left for guesses.
  body.match_seconds = static_cast<float>(matches_.MatchMs()) / 1000.0f;
  if (answer.found) {
    body.language = answer.language;
    // The opening is the match's first seconds: what is left of the match after it is what
    // the game counts down once the guesses open.
    const std::int64_t endMs = answer.createdMs + matches_.MatchMs();
    // A short match (a trial, a test) keeps most of its time for guesses.
    const std::int64_t opensMs = answer.createdMs + std::min(rules_.openingMs, matches_.MatchMs() / 4);
    // One reading of the clock serves both figures below, so the countdown to the opening and the
    // time after it join without a gap or an overlap.
    const std::int64_t now = NowMs();
    body.starts_in = static_cast<float>(std::max<std::int64_t>(0, opensMs - now)) / 1000.0f;
    // With a match of 120000 ms and an opening of 3000 ms, a poll 1000 ms after creation gets
    // starts_in 2 and match_seconds 117; a poll at 10000 ms gets 0 and 110. With a match of 8000
    // ms the quarter wins, so guesses open at 2000 ms. Past the end both figures stay at 0.
    body.match_seconds = static_cast<float>(std::max<std::int64_t>(0, endMs - std::max(opensMs, now))) / 1000.0f;
  }
  return body;
}

Reply GameEndpoints::Rematch(const FormFields& form) {
  // Called for its check alone. The new match's language comes from the store's answer.
  Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  const bool offer = Flag(form, field::kIsSearching);
  const bool leave = Leaving(form);
  // The same moment is used by the store, by the rules and for the state reported back, so an
  // offer cannot run out between two of these steps.
  const std::int64_t now = NowMs();
  // Only an offer that may complete the rematch needs the new match's words.
  const MatchDraft draft = offer ? NewMatchDraft() : MatchDraft{};
  // The store finds the seats of this player's match and hands them to the rules. The lambda
  // captures locals by reference, so it must be called before Rematch returns and must not be
  // kept.
  const RematchAnswer answer = store_.Rematch(uid, gid, draft, now, [&](RematchSeats& seats, int player) {
    return RematchRules::Apply(seats, player, offer, leave, now);
  });
  if (!answer.known) throw RequestError(404, "not_found", "no finished room match of this player");
  if (answer.match.created) matches_.RecordCreated(answer.match, answer.match.language, true);
  RD::RematchResponseData body;
  body.succeed = true;
  body.state = RematchRules::StateFor(answer.seats, answer.player, now);
  if (answer.match.found) body.match = LobbyBody(answer.match);
  return JsonReply(body);
}

// An unknown gid and a match this player is not in give the same 404. The view is returned by
// value, so callers may hold references into their own copy.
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
  auto answer = Leaving(form) ? matches_.Leave(uid, gid, language) : matches_.Sync(uid, gid, language);
  if (!answer) throw RequestError(404, "unknown_match", "no match of this player has this gid");
  // The match service hands over finished JSON text, which becomes the body as it is and does not
  // pass through JsonReply.
  return Reply{200, "application/json", std::move(*answer)};
}

std::optional<Reply> GameEndpoints::AnswerFromMemory(std::string_view name, const HttpRequest& request) {
  if (name == wire::kLobbySync) {
    const LobbyPoll poll = LobbyPollOf(FormFields::Parse(request.contentType, request.body));
    if (poll.searching) return std::nullopt;
    const auto entry = matches_.Lobby().Find(poll.uid, poll.nowMs);
    // A poll whose search differs from the cached entry has to reach the store, which must learn
    // of the change. Answering it as idle would hide that from the player's next match.
    if (!entry || !Matchmaking::SameSearch(*entry, poll)) return std::nullopt;
    return IdleLobbyPoll(poll);
  }
  // Every other endpoint leaves here before its body is parsed, so its form is parsed once, in
  // Handle.
  if (name != wire::kGameSync) return std::nullopt;
  const FormFields form = FormFields::Parse(request.contentType, request.body);
  // A leave changes the match, which memory alone never does.
  if (Leaving(form)) return std::nullopt;
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  auto answer = matches_.SyncFromMemory(uid, gid, language);
  // Not a 404: the match may merely be absent from memory. GameSync asks the match service in full
  // and decides whether it is unknown.
  if (!answer) return std::nullopt;
  return Reply{200, "application/json", std::move(*answer)};
}

Reply GameEndpoints::SubmitWord(const FormFields& form) {
  const std::string language = Language(form);
  const std::string uid = UserId(form);
  const std::string gid = GameId(form);
  const std::string& typed = form.Required(field::kWord);
  if (typed.size() > kLongestGuessBytes || !PrintableUtf16Length(typed)) {
    throw RequestError(400, "invalid_field", "\"word\" must be a short printable text");
  }
  // A missing row stays empty and is passed on that way. A row that is present but malformed or
  // negative is a 400 and is not treated as missing.
  std::optional<std::int64_t> row;
  if (const auto rowText = form.Optional(field::kRow)) {
    row = ParseInteger(*rowText);
    if (!row || *row < 0) throw RequestError(400, "invalid_field", "\"row\" must be a board row from 0");
  }
  const std::string word = ToLowerWithRules(typed, CasingRulesForLanguage(language));
  const auto answer = matches_.Submit(uid, gid, language, word, row);
  if (!answer) throw RequestError(404, "unknown_match", "no match of this player has this gid");
  RD::SubmitWordData body;
  // Three outcomes: a word that does not exist gives succeed true and word_exists false; an
  // existing word that was taken gives true for both; an existing word that was not taken gives
  // succeed false with the error match_over.
  body.succeed = !answer->wordExists || answer->taken;
  body.word_exists = answer->wordExists;
  body.sync_data = SyncDataFor(answer->view.match, answer->view.player);
  if (answer->wordExists && !answer->taken) body.error = "match_over";
  return JsonReply(body);
}

// The trimmed nickname is both stored and sent back, so the game shows what the store holds and
// not what was typed.
Reply GameEndpoints::SetNickname(const FormFields& form) {
  const std::string uid = UserId(form);
  const std::string& typed = form.Required(field::kNickname);
  if (const auto problem = NicknameRule::Check(typed)) {
    // Games that keep whatever nickname they receive keep the one still held.
    store_.EnsureUser(uid);
    return JsonReply(RD::SetNicknameData{false, store_.Nickname(uid), NicknameRule::ErrorCode(*problem)});
  }
  const std::string nickname = NicknameRule::Trimmed(typed);
  store_.SetNickname(uid, nickname);
  return JsonReply(RD::SetNicknameData{true, nickname, ""});
}

Reply GameEndpoints::GetDailyChallenge(const FormFields& form) {
  const std::string language = Language(form);
  const std::int64_t deviceTs = DeviceTs(form);
  // The schedule works in seconds, as device_ts does, so the server's milliseconds are divided
  // first.
  const auto moment = schedule_.At(NowMs() / 1000, deviceTs);
  if (!moment) return JsonReply(wire::ErrorAnswer{false, wire::daily_refusal::kNotStarted, std::nullopt});
  return DailyAnswer(language, *moment);
}

Reply GameEndpoints::GetDailyArchive(const FormFields& form) {
  const std::string language = Language(form);
  const std::int64_t deviceTs = DeviceTs(form);
  const auto day = ParseCivilDate(form.Required(field::kDate));
  if (!day) throw RequestError(400, "invalid_field", "\"date\" must be a day written yyyy-MM-dd");
  // Read once for both the bound and the answer. With two readings, midnight could fall between
  // them and the day allowed would not be the day described.
  const std::int64_t now = NowMs() / 1000;
  // The launch day itself is allowed; only earlier days are refused.
  if (*day < schedule_.LaunchDay()) {
    throw RequestError(404, wire::daily_refusal::kBeforeLaunch, "there is no daily word before the launch date");
  }
  // The player's today bounds it, as it bounds the daily challenge: a device clock far from
  // any time zone is read as UTC, so no clock set ahead reaches a day to come.
  if (*day > schedule_.LocalDay(now, deviceTs)) {
    throw RequestError(403, wire::daily_refusal::kFutureDay, "the word of a day to come is not given out");
  }
  return DailyAnswer(language, schedule_.Day(*day, now, deviceTs));
}

Reply GameEndpoints::DailyAnswer(const std::string& language, const DailyMoment& moment) {
  const auto& dailyWords = words_.DailyWords(language);
  // Without a word there is no "data" to send.
  if (dailyWords.empty()) return JsonReply(wire::ErrorAnswer{false, wire::daily_refusal::kNoDailyWords, std::nullopt});
  // The word order only proposes a word, and the store settles which one the day keeps, so a later
  // change to the list does not alter a day already given out. The size passed on is at least 1
  // because an empty list was answered above.
  const std::string word = store_.DailyWord(language, moment.dayNo, [&] {
    return dailyWords[dailyOrder_.IndexForDay(language, moment.dayNo, dailyWords.size())];
  });
  // Day numbers stay far inside an int: device_ts is bounded above.
  return JsonReply(RD::DailyChallengeData{
      true,
      "",
      {word, moment.activateTs, moment.currentTs, moment.nextWordTs, static_cast<int>(moment.dayNo), moment.dt}});
}

// What is stored and sent back is the normalized avatar, not the text received. A refused one is
// answered with the avatar still held.
Reply GameEndpoints::SetAvatar(const FormFields& form) {
  const std::string uid = UserId(form);
  const auto avatar = NormalizeAvatar(form.Required(field::kAvatar));
  if (!avatar) {
    // Comes before the avatar is read, so that a player whose first request is refused has a user
    // to read it from.
    store_.EnsureUser(uid);
    return JsonReply(RD::SetAvatarResponseData{false, "invalid_avatar", store_.Avatar(uid)});
  }
  store_.SetAvatar(uid, *avatar);
  return JsonReply(RD::SetAvatarResponseData{true, "", *avatar});
}

Reply GameEndpoints::GetOpponentAvatar(const FormFields& form) {
  const MatchView view = PlayersMatch(form);
  // Seats are 0 and 1, so 1 minus the seat is the other player. A seat outside that range makes
  // at() throw instead of reading past the array.
  const std::string& opponent = view.match.players.at(static_cast<std::size_t>(1 - view.player)).uid;
  return JsonReply(RD::GetOpponentAvatarResponseData{true, "", store_.Avatar(opponent)});
}

Reply GameEndpoints::GetVersusStats(const FormFields& form) {
  const MatchView view = PlayersMatch(form);
  const std::string& uid = view.match.players.at(static_cast<std::size_t>(view.player)).uid;
  const std::string& opponent = view.match.players.at(static_cast<std::size_t>(1 - view.player)).uid;
  // The order of the arguments matters: the tally is sent as the asking player's wins, ties and
  // losses.
  const Tally tally = store_.VersusTally(uid, opponent);
  return JsonReply(RD::GetVersusStatsResponseData{true, {tally.win, tally.tie, tally.lose}});
}

Reply GameEndpoints::GetMultiplayerStats(const FormFields& form) {
  const std::string uid = UserId(form);
  // Checked like every request's, though the record counts the matches of every language.
  Language(form);
  const Tally tally = store_.TotalTally(uid);
  return JsonReply(RD::MultiplayerStatsResponseData{true, {tally.win, tally.tie, tally.lose}});
}

// The language is checked but does not filter the list. A player without matches gets a success
// with an empty list, and entries keep the order in which the store gives them.
Reply GameEndpoints::GetLatestMatches(const FormFields& form) {
  const std::string uid = UserId(form);
  Language(form);
  RD::LatestMatchesResponseData body{true, {}};
  for (const MatchHistoryEntry& entry : store_.LatestMatches(uid, kLatestMatchCount)) {
    body.data.push_back({entry.opponentNickname, entry.result, UtcDateTime(entry.createdMs)});
  }
  return JsonReply(body);
}

}  // namespace glimbo::service
