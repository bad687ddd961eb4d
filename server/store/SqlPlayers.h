#pragma once
// The players in the SQL store: who they are (nickname, avatar) and their record of finished
// matches (tallies and the latest matches), read from the side of one player.
#include <cstdint>
#include <string>
#include <vector>

#include "server/store/SqlTransactions.h"
#include "server/store/Store.h"

namespace glimbo::service {

class SqlPlayers {
 public:
  explicit SqlPlayers(SqlTransactions& sql) : sql_(sql) {}

  // What Store's operations of the same names do.
  void EnsureUser(const std::string& uid);
  std::string Nickname(const std::string& uid) { return UserText(uid, UserColumn::Nickname); }
  void SetNickname(const std::string& uid, const std::string& nickname) {
    SetUserText(uid, UserColumn::Nickname, nickname);
  }
  std::string Avatar(const std::string& uid) { return UserText(uid, UserColumn::Avatar); }
  void SetAvatar(const std::string& uid, const std::string& avatar) { SetUserText(uid, UserColumn::Avatar, avatar); }
  Tally VersusTally(const std::string& uid, const std::string& opponentUid);
  Tally TotalTally(const std::string& uid);
  std::vector<MatchHistoryEntry> LatestMatches(const std::string& uid, int limit);

 private:
  enum class UserColumn { Nickname, Avatar };
  std::string UserText(const std::string& uid, UserColumn column);
  void SetUserText(const std::string& uid, UserColumn column, const std::string& value);

  SqlTransactions& sql_;
};

}  // namespace glimbo::service
