// The game's reading of the service's answers: every answer record from any text. Text that
// is not JSON, or JSON of the wrong shape, must end in an exception the request layer turns
// into a failure, never in a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/json/JsonRecord.h"
#include "common/wire/ResponseData.h"

namespace {

template <typename Record>
void Read(std::string_view text) {
  try {
    const Record record = glimbo::FromJsonText<Record>(text);
    (void)glimbo::ToJsonText(record);
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using glimbo::ResponseData;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<ResponseData::ServerCheckResponseData>(text);
  Read<ResponseData::JoinLobbyResponseData>(text);
  Read<ResponseData::LobbySyncResponseData>(text);
  Read<ResponseData::SetNicknameData>(text);
  Read<ResponseData::DailyChallengeData>(text);
  Read<ResponseData::SetAvatarResponseData>(text);
  Read<ResponseData::GetVersusStatsResponseData>(text);
  Read<ResponseData::MultiplayerStatsResponseData>(text);
  Read<ResponseData::LatestMatchesResponseData>(text);
  try {
    const auto sync = glimbo::FromJsonText<ResponseData::SubmitWordData>(text);
    // The lists are cut at commas on first use.
    (void)sync.sync_data.GetPlayerGuessesArray();
    (void)sync.sync_data.GetOpponentResultsArray();
  } catch (const std::exception&) {
  }
  return 0;
}
