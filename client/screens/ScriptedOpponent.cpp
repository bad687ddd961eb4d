/*
 * Acts as one player of the service by posting form fields and reading the JSON answers into
 * records. The calls go through Post, which blocks until the exchange is over, and then through
 * Read. Search keeps the id of a found match in gid_, and Sync, LeaveMatch, Submit and Rematch
 * send it along, so they throw std::logic_error before a match is found. A failed exchange, an
 * unreadable answer or a refused nickname or avatar ends in std::runtime_error.
 */
#include "client/screens/ScriptedOpponent.h"

#include <chrono>
#include <stdexcept>

#include "engine/platform/HttpClient.h"
#include "common/json/JsonRecord.h"
#include "common/SecureRandom.h"
#include "common/wire/FormFieldNames.h"
#include "common/wire/ServicePaths.h"

namespace glimbo {
namespace {

namespace field = wire::field;

constexpr double kAnswerLimitSeconds = 10;
constexpr const char* kUidAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kUidLength = 30;

// Puts the endpoint in front of the parser's error, so a failed script tells which call got the
// odd answer.
template <typename Record>
Record Read(const std::string& body, const std::string& endpoint) {
  try {
    return FromJsonText<Record>(body);
  } catch (const std::exception& error) {
    throw std::runtime_error(endpoint + " answered what is not its record: " + error.what());
  }
}

}  // namespace

// Without a uid the player gets a random one of 30 characters; passing the uid of an earlier
// player goes on as that player.
ScriptedOpponent::ScriptedOpponent(std::string baseUrl, std::string language, std::optional<std::string> uid)
    : baseUrl_(std::move(baseUrl)),
      language_(std::move(language)),
      uid_(uid ? std::move(*uid) : SecureRandom::Text(kUidAlphabet, kUidLength)),
      http_(std::make_unique<HttpClient>()) {}

// Defined here, where HttpClient is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
ScriptedOpponent::~ScriptedOpponent() = default;

std::string ScriptedOpponent::Post(const std::string& endpoint,
                                   const std::vector<std::pair<std::string, std::string>>& fields) {
  std::vector<HttpFormField> form;
  for (const auto& [name, value] : fields) form.push_back({name, value});
  const auto exchange = http_->PostForm(baseUrl_ + endpoint, form, kAnswerLimitSeconds);
  // The loop drives the client itself, so a call needs no engine frames to finish. It ends on an
  // answer or a failure alike, and the time limit is left to the exchange.
  while (!exchange->IsDone()) {
    http_->WaitForActivity(std::chrono::milliseconds(20));
    http_->Pump();
  }
  if (!exchange->Succeeded()) throw std::runtime_error(baseUrl_ + endpoint + ": " + exchange->Error());
  return exchange->Body();
}

void ScriptedOpponent::SetNickname(const std::string& nickname) {
  const auto answer = Read<ResponseData::SetNicknameData>(
      Post(wire::kSetNickname, {{field::kUid, uid_}, {field::kNickname, nickname}}), wire::kSetNickname);
  if (!answer.succeed) throw std::runtime_error("the service refused the nickname \"" + nickname + "\"");
}

std::string ScriptedOpponent::SetAvatar(const std::string& avatarJson) {
  const auto answer = Read<ResponseData::SetAvatarResponseData>(
      Post(wire::kSetAvatar, {{field::kUid, uid_}, {field::kAvatar, avatarJson}}), wire::kSetAvatar);
  if (!answer.succeed) throw std::runtime_error("the service refused the avatar " + avatarJson);
  return answer.avatar;
}

bool ScriptedOpponent::Search(const std::optional<std::string>& room, bool quickMatch) {
  // An empty room counts as no room: with quickMatch false it sends "0" for searching, just as
  // LeaveLobby does.
  const bool searching = quickMatch || (room && !room->empty());
  const auto answer = Read<ResponseData::LobbySyncResponseData>(
      Post(wire::kLobbySync, {{field::kLang, language_},
                              {field::kUid, uid_},
                              {field::kRoomId, room && !room->empty() ? *room : field::kNoRoom},
                              {field::kAutoMatch, quickMatch ? "1" : "0"},
                              {field::kIsSearching, searching ? "1" : "0"}}),
      wire::kLobbySync);
  // A poll that finds nothing leaves gid_ alone, so it still names the match before.
  if (!answer.is_found) return false;
  gid_ = answer.gid;
  return true;
}

ResponseData::RematchResponseData ScriptedOpponent::Rematch(bool offer) {
  if (!gid_) throw std::logic_error("the scripted opponent offers a rematch before a match");
  const auto answer =
      Read<ResponseData::RematchResponseData>(Post(wire::kRematch, {{field::kLang, language_},
                                                                    {field::kUid, uid_},
                                                                    {field::kGid, *gid_},
                                                                    {field::kIsSearching, offer ? "1" : "0"}}),
                                              wire::kRematch);
  // Until the rematch starts, gid_ stays with the old match, which the next poll has to name.
  if (answer.match.is_found) gid_ = answer.match.gid;
  return answer;
}

ResponseData::GameSyncData ScriptedOpponent::Sync() { return PollMatch(false); }

ResponseData::GameSyncData ScriptedOpponent::LeaveMatch() { return PollMatch(true); }

ResponseData::GameSyncData ScriptedOpponent::PollMatch(bool leave) {
  if (!gid_) throw std::logic_error("the scripted opponent polls a match before finding one");
  std::vector<std::pair<std::string, std::string>> form = {
      {field::kLang, language_}, {field::kUid, uid_}, {field::kGid, *gid_}};
  // The leave field is sent only when leaving; a plain poll omits it instead of sending "0".
  if (leave) form.emplace_back(field::kLeave, "1");
  return Read<ResponseData::GameSyncResponseData>(Post(wire::kGameSync, form), wire::kGameSync).sync_data;
}

ResponseData::SubmitWordData ScriptedOpponent::Submit(const std::string& word) {
  if (!gid_) throw std::logic_error("the scripted opponent guesses before finding a match");
  return Read<ResponseData::SubmitWordData>(
      Post(wire::kSubmitWord,
           {{field::kLang, language_}, {field::kUid, uid_}, {field::kGid, *gid_}, {field::kWord, word}}),
      wire::kSubmitWord);
}

}  // namespace glimbo
