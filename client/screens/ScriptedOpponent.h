#pragma once
// A second player of online matches, played by a script over plain HTTP against the game
// service: it takes a nickname and an avatar, searches a quick match or a room, polls the
// match, guesses words and leaves. The screenshot screens play a match against it, and tests
// drive the other side of a match with it. Each call waits for its answer (ten seconds at most)
// on an HTTP client of its own, so the game's requests are untouched.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/wire/ResponseData.h"

namespace glimbo {

class HttpClient;

class ScriptedOpponent {
 public:
  // A fresh player, or the one of `uid`; `baseUrl` ends in "/pemble-app-v2/".
  ScriptedOpponent(std::string baseUrl, std::string language, std::optional<std::string> uid = std::nullopt);
  ~ScriptedOpponent();
  ScriptedOpponent(const ScriptedOpponent&) = delete;
  ScriptedOpponent& operator=(const ScriptedOpponent&) = delete;

  const std::string& Uid() const { return uid_; }
  // The match found last, if any.
  const std::optional<std::string>& Gid() const { return gid_; }

  // Throws std::runtime_error when the service does not take them.
  void SetNickname(const std::string& nickname);
  // Returns the avatar as the service stored it.
  std::string SetAvatar(const std::string& avatarJson);

  // One lobby poll: a quick match without a room, else the room's search; true once a match
  // was found (then Gid() names it). With neither, the poll leaves the search.
  bool Search(const std::optional<std::string>& room, bool quickMatch);
  void LeaveLobby() { Search(std::nullopt, false); }
  ResponseData::GameSyncData Sync();
  // Leaves the match found last, which the service counts as lost at once.
  ResponseData::GameSyncData LeaveMatch();
  ResponseData::SubmitWordData Submit(const std::string& word);
  // After the room match found last: where the offer to play it again stands, offering it
  // with `offer`; once the rematch has started, Gid() names the new match.
  ResponseData::RematchResponseData Rematch(bool offer);

  // Posts a form to an endpoint and gives the answer body; throws std::runtime_error when no
  // successful answer comes.
  std::string Post(const std::string& endpoint, const std::vector<std::pair<std::string, std::string>>& fields);

 private:
  // A poll of the match found last; with `leave`, the poll that leaves it.
  ResponseData::GameSyncData PollMatch(bool leave);

  std::string baseUrl_;
  std::string language_;
  std::string uid_;
  std::optional<std::string> gid_;
  std::unique_ptr<HttpClient> http_;
};

}  // namespace glimbo
