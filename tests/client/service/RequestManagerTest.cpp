// The request layer against a loopback server that answers as the real service never does
// (an error status with JSON, a body that is not JSON) and records every form it receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "client/service/RequestManager.h"
#include "client/service/RequestUriHelper.h"
#include "client/service/WebRequestTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "tests/client/support/NetworkFrames.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace glimbo {
namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

// One recorded request. The fields are a list of pairs and not a map, so that their order on the
// wire can be compared.
struct Received {
  std::string path;
  Fields fields;
};

// Every callback of every endpoint, writing down what it was called with.
struct Recorder : RequestCallback::ServerCheckCallback,
                  RequestCallback::JoinLobbyCallback,
                  RequestCallback::LobbySyncCallback,
                  RequestCallback::GameSyncCallback,
                  RequestCallback::SubmitWordCallback,
                  RequestCallback::SetNicknameCallback,
                  RequestCallback::GetDailyChallengeCallback,
                  RequestCallback::GetDailyArchiveCallback,
                  RequestCallback::RematchCallback,
                  RequestCallback::SetAvatarCallback,
                  RequestCallback::GetOpponentAvatarCallback,
                  RequestCallback::GetVersusStatsCallback,
                  RequestCallback::MultiplayerStatsCallback,
                  RequestCallback::GetLatestMatchesCallback {
  // One entry per callback, in order: the bare name for a success, the name, a colon and the error
  // text for a failure.
  std::vector<std::string> calls;
  // Runs inside each call, before it returns.
  std::function<void(const std::string&)> during = [](const std::string&) {};

  // The call is written down before during runs. A hook can therefore count the current call in
  // calls, and a hook that throws still leaves its call on record.
  void Note(const std::string& call) {
    calls.push_back(call);
    during(call);
  }
  // The successes drop their data and the failures keep their text: the tests look at which
  // callback came, how often and with what error.
  void ServerCheckSucceed(const ResponseData::ServerCheckResponseData&) override { Note("ServerCheckSucceed"); }
  void ServerCheckFailed(const std::string& e) override { Note("ServerCheckFailed: " + e); }
  void JoinLobbySucceed(const ResponseData::JoinLobbyResponseData&) override { Note("JoinLobbySucceed"); }
  void JoinLobbyFailed(const std::string& e) override { Note("JoinLobbyFailed: " + e); }
  void LobbySyncSucceed(const ResponseData::LobbySyncResponseData&) override { Note("LobbySyncSucceed"); }
  void LobbySyncFailed(const std::string& e) override { Note("LobbySyncFailed: " + e); }
  void GameSyncSucceed(const ResponseData::GameSyncResponseData&) override { Note("GameSyncSucceed"); }
  void GameSyncFailed(const std::string& e) override { Note("GameSyncFailed: " + e); }
  void SubmitWordSucceed(const ResponseData::SubmitWordData&) override { Note("SubmitWordSucceed"); }
  void SubmitWordFailed(const std::string& e) override { Note("SubmitWordFailed: " + e); }
  void SetNicknameSucceed(const ResponseData::SetNicknameData&) override { Note("SetNicknameSucceed"); }
  void SetNicknameFailed(const std::string& e) override { Note("SetNicknameFailed: " + e); }
  void GetDailyChallengeSucceed(const ResponseData::DailyChallengeData&) override { Note("GetDailyChallengeSucceed"); }
  void GetDailyChallengeFailed(const std::string& e) override { Note("GetDailyChallengeFailed: " + e); }
  void GetDailyArchiveSucceed(const ResponseData::DailyChallengeData&) override { Note("GetDailyArchiveSucceed"); }
  void GetDailyArchiveFailed(const std::string& e) override { Note("GetDailyArchiveFailed: " + e); }
  void RematchSucceed(const ResponseData::RematchResponseData&) override { Note("RematchSucceed"); }
  void RematchFailed(const std::string& e) override { Note("RematchFailed: " + e); }
  void SetAvatarSucceed(const ResponseData::SetAvatarResponseData&) override { Note("SetAvatarSucceed"); }
  void SetAvatarFailed(const std::string& e) override { Note("SetAvatarFailed: " + e); }
  void GetOpponentAvatarSucceed(const ResponseData::GetOpponentAvatarResponseData&) override {
    Note("GetOpponentAvatarSucceed");
  }
  void GetOpponentAvatarFailed(const std::string& e) override { Note("GetOpponentAvatarFailed: " + e); }
  void GetVersusStatsSucceed(const ResponseData::GetVersusStatsResponseData&) override {
    Note("GetVersusStatsSucceed");
  }
  void GetVersusStatsFailed(const std::string& e) override { Note("GetVersusStatsFailed: " + e); }
  void GetMultiplayerStatsSucceed(const ResponseData::MultiplayerStatsResponseData&) override {
    Note("GetMultiplayerStatsSucceed");
  }
  void GetMultiplayerStatsFailed(const std::string& e) override { Note("GetMultiplayerStatsFailed: " + e); }
  void GetLatestMatchesSucceed(const ResponseData::LatestMatchesResponseData&) override {
    Note("GetLatestMatchesSucceed");
  }
  void GetLatestMatchesFailed(const std::string& e) override { Note("GetLatestMatchesFailed: " + e); }
};

// One server process serves the whole suite, while each test gets its own HttpClient, engine and
// RequestManager. A send goes through the manager to the client, frames pump the client, and the
// outcome lands in a Recorder. What the server saw is read back separately from its record file,
// so both ends of a request can be checked.
class RequestManagerTest : public ::testing::Test {
 protected:
  static inline std::unique_ptr<testing::LoopbackServer> server_;
  static inline std::unique_ptr<testing::TempFolder> folder_;
  static inline std::filesystem::path record_;

  // The folder comes first because the server is given the path of its record file inside it when
  // it starts.
  static void SetUpTestSuite() {
    folder_ = std::make_unique<testing::TempFolder>();
    record_ = folder_->Path() / "requests.jsonl";
    server_ = std::make_unique<testing::LoopbackServer>(std::vector<std::string>{"--record", record_.string()});
  }
  // The server goes before the folder, so that its record file is not removed while the process
  // may still write to it.
  static void TearDownTestSuite() {
    server_.reset();
    folder_.reset();
  }

  RequestManagerTest() {
    // The temporary stream empties the file and closes at once. The file is shared by the suite,
    // so without this a test would also count the requests of the tests before it.
    std::ofstream(record_, std::ios::trunc);
    PlatformServices services;
    services.http = &http_;
    // The client is installed before the engine and manager are made. The platform gets a bare
    // pointer to a member of this fixture, which is why the destructor has to uninstall it.
    Platform::Install(services);
    engine_ = std::make_unique<Engine>(std::make_unique<FakeClock>());
    // Answers are taken up by a frame of the engine, so a callback arrives while a test runs
    // frames and not inside the send call.
    engine_->AddFrameJob([this] { http_.Pump(); });
    // The component lives in the engine's scene tree; manager_ and Instance merely point at it and
    // are good until engine_ is reset.
    manager_ = &engine_->Root().AddChild("Requests").AddComponent<RequestManager>();
    RequestManager::Instance = manager_;
    engine_->Start();
    // BASE_URL is static and outlives a test, so a mode such as "silent" left by an earlier test
    // has to be replaced here.
    Answering("ok");
  }
  // The engine goes first, taking the manager along while the platform and recorder_ still exist.
  // Left to member order, recorder_, declared last, would be destroyed before the engine whose
  // requests may still refer to it. The shared pointers are cleared afterwards, so that nothing
  // points into a dead fixture.
  ~RequestManagerTest() override {
    engine_.reset();
    RequestManager::Instance = nullptr;
    Platform::Uninstall();
  }

  // How the server answers from now on: "ok", "fail", "garbage" or "silent".
  void Answering(const std::string& mode) { RequestUriHelper::BASE_URL = server_->Url("/" + mode + "/pemble-app-v2/"); }
  // The seconds are engine time, which is what request delays are counted in: after Run(4.9) a
  // delay of 5 is still waiting.
  void Run(double seconds) { testing::RunWithNetwork(*engine_, seconds); }

  // Reads the whole file afresh at each call, one JSON object per line, in the order the server
  // wrote them. An empty file gives an empty list; a line that is not complete JSON throws and
  // fails the test.
  std::vector<Received> Requests() const {
    std::vector<Received> requests;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) {
      const auto json = nlohmann::json::parse(line);
      Received received{json.at("path").get<std::string>(), {}};
      // A field is stored as a two-element array of name and value, which keeps order and repeated
      // names.
      for (const auto& field : json.at("fields")) received.fields.emplace_back(field.at(0), field.at(1));
      requests.push_back(std::move(received));
    }
    return requests;
  }

  HttpClient http_;
  std::unique_ptr<Engine> engine_;
  RequestManager* manager_ = nullptr;
  Recorder recorder_;
};

// One row of the table below: send makes a single manager call, endpoint is the last part of the
// expected path, fields the expected form in order, and success the one callback that must follow.
struct OperationCase {
  std::string name;
  std::function<void(RequestManager&, Recorder&)> send;
  std::string endpoint;
  Fields fields;
  std::string success;
};

// The table pins how arguments become form fields. Booleans go out as "1" and "0", and a room that
// is absent or empty goes out as "_". Leaving a rematch uses the endpoint of the offer, with
// is_searching "0" and an extra leave "1". A delay is not posted, and 0 and -1 both send at once.
// Argument order need not be wire order: the submit call takes the game before the user, yet uid
// is posted before gid.
TEST_F(RequestManagerTest, EveryOperationPostsItsFieldsInWireOrderAndCallsItsSuccess) {
  const std::vector<OperationCase> cases = {
      {"server check",
       [](RequestManager& m, Recorder& r) { m.SendServerCheckRequest(r, "English", 7); },
       "server_check.php",
       {{"lang", "English"}, {"app_version", "7"}},
       "ServerCheckSucceed"},
      {"join lobby",
       [](RequestManager& m, Recorder& r) { m.SendJoinLobbyRequest(r, "German", "u1"); },
       "join_lobby.php",
       {{"lang", "German"}, {"uid", "u1"}},
       "JoinLobbySucceed"},
      {"lobby sync, absent room",
       [](RequestManager& m, Recorder& r) { m.SendLobbySyncRequest(r, "English", "u1", std::nullopt, true, false); },
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", "u1"}, {"room_id", "_"}, {"auto_match", "1"}, {"is_searching", "0"}},
       "LobbySyncSucceed"},
      {"lobby sync, empty room",
       [](RequestManager& m, Recorder& r) { m.SendLobbySyncRequest(r, "English", "u1", "", false, true); },
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", "u1"}, {"room_id", "_"}, {"auto_match", "0"}, {"is_searching", "1"}},
       "LobbySyncSucceed"},
      {"lobby sync, room code",
       [](RequestManager& m, Recorder& r) { m.SendLobbySyncRequest(r, "English", "u1", "AbC123", false, true); },
       "lobby_sync.php",
       {{"lang", "English"}, {"uid", "u1"}, {"room_id", "AbC123"}, {"auto_match", "0"}, {"is_searching", "1"}},
       "LobbySyncSucceed"},
      {"game sync",
       [](RequestManager& m, Recorder& r) { m.SendGameSyncRequest(r, "English", "u1", "g1"); },
       "game_sync.php",
       {{"lang", "English"}, {"uid", "u1"}, {"gid", "g1"}},
       "GameSyncSucceed"},
      {"submit word",
       [](RequestManager& m, Recorder& r) { m.SendSubmitWordRequest(r, "Turkish", "g1", "u1", "kıyı"); },
       "submit_word.php",
       {{"lang", "Turkish"}, {"uid", "u1"}, {"gid", "g1"}, {"word", "kıyı"}},
       "SubmitWordSucceed"},
      {"set nickname",
       [](RequestManager& m, Recorder& r) { m.SendSetNicknameRequest(r, "u1", "Player One"); },
       "set_nickname.php",
       {{"uid", "u1"}, {"nickname", "Player One"}},
       "SetNicknameSucceed"},
      {"daily challenge",
       [](RequestManager& m, Recorder& r) { m.SendGetDailyChallengeRequest(r, "Spanish", 1798046776123); },
       "get_daily_challenge.php",
       {{"lang", "Spanish"}, {"device_ts", "1798046776123"}},
       "GetDailyChallengeSucceed"},
      {"daily archive",
       [](RequestManager& m, Recorder& r) { m.SendGetDailyArchiveRequest(r, "Turkish", 1798046776, "2026-12-24"); },
       "get_daily_archive.php",
       {{"lang", "Turkish"}, {"device_ts", "1798046776"}, {"date", "2026-12-24"}},
       "GetDailyArchiveSucceed"},
      {"rematch offer",
       [](RequestManager& m, Recorder& r) { m.SendRematchRequest(r, "German", "u1", "g1", true); },
       "rematch.php",
       {{"lang", "German"}, {"uid", "u1"}, {"gid", "g1"}, {"is_searching", "1"}},
       "RematchSucceed"},
      {"rematch left",
       [](RequestManager& m, Recorder& r) { m.SendLeaveRematchRequest(r, "German", "u1", "g1"); },
       "rematch.php",
       {{"lang", "German"}, {"uid", "u1"}, {"gid", "g1"}, {"is_searching", "0"}, {"leave", "1"}},
       "RematchSucceed"},
      {"set avatar",
       [](RequestManager& m, Recorder& r) { m.SendSetAvatarRequest(r, "u1", R"({"hair":3})"); },
       "set_avatar.php",
       {{"uid", "u1"}, {"avatar", R"({"hair":3})"}},
       "SetAvatarSucceed"},
      {"opponent avatar",
       [](RequestManager& m, Recorder& r) { m.SendGetOpponentAvatarRequest(r, "English", "u1", "g1", 0); },
       "get_opponent_avatar.php",
       {{"uid", "u1"}, {"gid", "g1"}, {"lang", "English"}},
       "GetOpponentAvatarSucceed"},
      {"versus stats",
       [](RequestManager& m, Recorder& r) { m.SendGetVersusStatsRequest(r, "English", "g1", "u1", -1); },
       "get_versus_stats.php",
       {{"uid", "u1"}, {"gid", "g1"}, {"lang", "English"}},
       "GetVersusStatsSucceed"},
      {"multiplayer stats",
       [](RequestManager& m, Recorder& r) { m.SendMultiplayerStatsRequest(r, "English", "u1", 0); },
       "get_multiplayer_stats.php",
       {{"uid", "u1"}, {"lang", "English"}},
       "GetMultiplayerStatsSucceed"},
      {"latest matches",
       [](RequestManager& m, Recorder& r) { m.SendLatestMatchesRequest(r, "English", "u1", 0); },
       "get_latest_matches.php",
       {{"uid", "u1"}, {"lang", "English"}},
       "GetLatestMatchesSucceed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each row, so that the count of one below speaks of this row's request alone.
    std::ofstream(record_, std::ios::trunc);
    // A fresh recorder per row keeps earlier successes out of the comparison. It is passed by
    // reference, and Run brings the answer before it goes out of scope.
    Recorder recorder;
    c.send(*manager_, recorder);
    Run(0.05);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/ok/pemble-app-v2/" + c.endpoint);
    // Comparing the vectors checks names, values, number and order together; a form with the right
    // fields in another order fails.
    EXPECT_EQ(requests[0].fields, c.fields);
    EXPECT_THAT(recorder.calls, ElementsAre(c.success));
  }
}

// The second send is dropped silently: it is not queued, and its own recorder gets neither a
// success nor a failure. A caller cannot count on one callback per send.
TEST_F(RequestManagerTest, ASecondSendToABusyEndpointIsDropped) {
  Recorder second;
  manager_->SendGameSyncRequest(recorder_, "English", "u1", "g1");
  manager_->SendGameSyncRequest(second, "English", "u1", "g2");
  manager_->SendJoinLobbyRequest(recorder_, "English", "u1");  // another endpoint is not held up
  Run(0.1);
  // Unordered, because two endpoints are in flight at once and either answer may arrive first.
  EXPECT_THAT(recorder_.calls, UnorderedElementsAre("GameSyncSucceed", "JoinLobbySucceed"));
  EXPECT_TRUE(second.calls.empty());
  std::vector<std::string> gameSyncs;
  for (const auto& request : Requests()) {
    // The last field of a game sync is gid, so "g1" or "g2" tells which of the two sends got
    // through.
    if (request.path.ends_with("game_sync.php")) gameSyncs.push_back(request.fields.back().second);
  }
  EXPECT_THAT(gameSyncs, ElementsAre("g1"));
}

// The status is judged before the body: a 500 is a failure even though its body would parse, and
// the error text is the status line.
TEST_F(RequestManagerTest, AnErrorStatusReachesTheFailureEvenWithAJsonBody) {
  Answering("fail");
  manager_->SendGameSyncRequest(recorder_, "English", "u1", "g1");
  Run(0.05);
  EXPECT_THAT(recorder_.calls, ElementsAre("GameSyncFailed: HTTP/1.1 500 Internal Server Error"));
}

TEST_F(RequestManagerTest, AnAnswerThatIsNotJsonReachesTheFailureAndFreesTheSlot) {
  Answering("garbage");
  manager_->SendGameSyncRequest(recorder_, "English", "u1", "g1");
  Run(0.05);
  ASSERT_EQ(recorder_.calls.size(), 1u);
  // Only the start of the parser's message is compared; the rest describes the particular body.
  EXPECT_THAT(recorder_.calls[0], StartsWith("GameSyncFailed: [json.exception.parse_error"));
  EXPECT_FALSE(manager_->IsBusy(manager_->gameSyncRequest));

  // The second round proves the slot is free. Were it still held, this send would be dropped and
  // the last call would remain the failure.
  Answering("ok");
  manager_->SendGameSyncRequest(recorder_, "English", "u1", "g1");
  Run(0.05);
  EXPECT_EQ(recorder_.calls.back(), "GameSyncSucceed");
}

TEST_F(RequestManagerTest, ARequestWithoutAnswerFailsAtItsTimeLimitPollsFirstAndItsEndpointIsFreeAgain) {
  Answering("silent");
  // The pairs differ in their second number, 1.2 for ordinary requests and 0.4 for polls. The
  // daily challenge is sent first, yet the lobby sync, a poll, must fail first because 0.4 runs
  // out before 1.2.
  manager_->requestTimeLimits = {0.5, 1.2};
  manager_->pollTimeLimits = {0.5, 0.4};
  manager_->SendGetDailyChallengeRequest(recorder_, "English", 1700000000);
  manager_->SendLobbySyncRequest(recorder_, "English", "u1", std::nullopt, true, true);
  // Both failures are expected within 0.05 seconds of engine time, less than either limit, so the
  // limits do not run on the engine's clock.
  Run(0.05);
  ASSERT_EQ(recorder_.calls.size(), 2u);
  EXPECT_THAT(recorder_.calls[0], StartsWith("LobbySyncFailed: "));
  EXPECT_THAT(recorder_.calls[0], HasSubstr("timed out"));
  EXPECT_THAT(recorder_.calls[1], StartsWith("GetDailyChallengeFailed: "));
  EXPECT_FALSE(manager_->IsBusy(manager_->getDailyChallengeRequest));
  EXPECT_FALSE(manager_->IsBusy(manager_->lobbySyncRequest));

  Answering("ok");
  // Sent again on the endpoint that timed out: a slot still held would swallow this send.
  manager_->SendGetDailyChallengeRequest(recorder_, "English", 1700000000);
  Run(0.05);
  EXPECT_EQ(recorder_.calls.back(), "GetDailyChallengeSucceed");
}

// An exception from a success handler is caught and its text passed to the failure callback. One
// request can thus call both, so a failure handler must cope with a success that was already half
// handled.
TEST_F(RequestManagerTest, ASuccessHandlerThatThrowsIsFollowedByTheFailure) {
  // The hook throws for the success alone; the failure that follows must return normally.
  recorder_.during = [](const std::string& call) {
    if (call == "LobbySyncSucceed") throw std::runtime_error("handler broke");
  };
  LogCapture log;
  manager_->SendLobbySyncRequest(recorder_, "English", "u1", std::nullopt, true, true);
  Run(0.05);
  EXPECT_THAT(recorder_.calls, ElementsAre("LobbySyncSucceed", "LobbySyncFailed: handler broke"));
  // The lobby sync also writes what went wrong to the error log.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
}

// The log gets the body as the server sent it, spaces included, not a text rebuilt from the parsed
// record.
TEST_F(RequestManagerTest, TheNicknameAnswerIsWrittenToTheLog) {
  LogCapture log;
  manager_->SendSetNicknameRequest(recorder_, "u1", "Player One");
  Run(0.05);
  EXPECT_TRUE(log.Contains(LogLevel::Info, R"({"succeed": true, "nickname": "Canned", "error": ""})"));
}

// Stopping differs from failing: the stopped request gives its caller no callback at all, neither
// success nor failure.
TEST_F(RequestManagerTest, AForceStoppedRequestNeverCallsBack) {
  manager_->ForceStopLobbySync();  // nothing runs: nothing happens
  EXPECT_FALSE(manager_->IsBusy(manager_->lobbySyncRequest));

  // Four endpoints are started and three stopped before a frame runs. The game sync is left alone
  // to show that a stop touches just its own endpoint.
  manager_->SendLobbySyncRequest(recorder_, "English", "u1", std::nullopt, true, true);
  manager_->SendMultiplayerStatsRequest(recorder_, "English", "u1", 0);
  manager_->SendLatestMatchesRequest(recorder_, "English", "u1", 0);
  manager_->SendGameSyncRequest(recorder_, "English", "u1", "g1");
  manager_->ForceStopLobbySync();
  manager_->ForceStopMultiplayerStatsRequest();
  manager_->ForceStopLatestMatchesRequest();
  // Checked before the next frame: the stopped requests have left the client at once, 4 - 3 = 1.
  EXPECT_EQ(http_.InFlightCount(), 1);
  // Longer than the usual 0.05, to give a stray answer to a stopped request time to show up.
  Run(0.3);
  EXPECT_THAT(recorder_.calls, ElementsAre("GameSyncSucceed"));

  // A stop also frees the slot, otherwise this send would be dropped.
  manager_->SendLobbySyncRequest(recorder_, "English", "u1", std::nullopt, true, true);
  Run(0.05);
  EXPECT_EQ(recorder_.calls.back(), "LobbySyncSucceed");
}

// The slot is taken at the send and not when the request goes out. During the wait the endpoint is
// busy though the server has seen nothing, and even a send with delay 0 is dropped.
TEST_F(RequestManagerTest, ADelayedRequestHoldsItsSlotWhileItWaits) {
  Recorder second;
  manager_->SendLatestMatchesRequest(recorder_, "English", "u1", 5);
  Run(4.9);
  EXPECT_TRUE(manager_->IsBusy(manager_->getLatestMatchesRequest));
  manager_->SendLatestMatchesRequest(second, "English", "u2", 0);
  EXPECT_TRUE(Requests().empty());
  // 4.9 + 0.2 = 5.1 seconds passes the delay of 5, so the first request goes out and is answered
  // within this run.
  Run(0.2);
  EXPECT_THAT(recorder_.calls, ElementsAre("GetLatestMatchesSucceed"));
  EXPECT_TRUE(second.calls.empty());
  ASSERT_EQ(Requests().size(), 1u);
  // The first field is uid, and "u1" shows that the waiting request was the one sent, not the
  // later one for "u2".
  EXPECT_EQ(Requests()[0].fields.front().second, "u1");
}

// The slot has to be free before the failure callback runs, or a retry sent from inside it would
// be dropped as busy.
TEST_F(RequestManagerTest, AFailureHandlerThatSendsAgainWithDelayFiveGetsANewRequestFiveSecondsLater) {
  Answering("fail");
  recorder_.during = [this](const std::string& call) {
    // Note adds the call before this hook runs: the first failure sees size 1 and sends again, the
    // second sees size 2 and stops, which ends the chain after two requests.
    if (call.starts_with("GetMultiplayerStatsFailed") && recorder_.calls.size() < 2) {
      manager_->SendMultiplayerStatsRequest(recorder_, "English", "u1", 5);
    }
  };
  manager_->SendMultiplayerStatsRequest(recorder_, "English", "u1", 0);
  Run(0.05);
  EXPECT_EQ(Requests().size(), 1u);
  // At most 0.05 + 4.9 = 4.95 seconds have passed since the failure, so the retry is still
  // waiting; the next 0.2 takes it past 5.
  Run(4.9);
  EXPECT_EQ(Requests().size(), 1u);
  Run(0.2);
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_EQ(recorder_.calls.size(), 2u);
}

// The word counts as existing right from the send, before any frame, and no longer once its
// callback runs. A handler asking from inside the callback gets false, after a success as after a
// failure.
TEST_F(RequestManagerTest, ASubmittedWordExistsUntilItsOutcomeArrives) {
  std::vector<bool> existsInCallback;
  recorder_.during = [&](const std::string&) { existsInCallback.push_back(manager_->DoesSubmitWordRequestExist()); };
  EXPECT_FALSE(manager_->DoesSubmitWordRequestExist());
  manager_->SendSubmitWordRequest(recorder_, "English", "g1", "u1", "crane");
  EXPECT_TRUE(manager_->DoesSubmitWordRequestExist());
  Run(0.05);
  EXPECT_THAT(existsInCallback, ElementsAre(false));

  Answering("fail");
  manager_->SendSubmitWordRequest(recorder_, "English", "g1", "u1", "crane");
  Run(0.05);
  EXPECT_THAT(existsInCallback, ElementsAre(false, false));
  EXPECT_FALSE(manager_->DoesSubmitWordRequestExist());
}

// Two diagnostics run side by side, one on an address that answers and one on an address that
// fails, so both kinds of log entry come from a single loop.
TEST_F(RequestManagerTest, TheDiagnosticPostsTheTimeAgainAndAgainAndLogsEachOutcome) {
  auto& answered = engine_->Root().AddChild("Answered").AddComponent<WebRequestTest>();
  answered.testUri = server_->Url("/ok/probe");
  auto& refused = engine_->Root().AddChild("Refused").AddComponent<WebRequestTest>();
  refused.testUri = server_->Url("/fail/probe");
  LogCapture log;
  // Never idle, so frames run on real time until each has had a few answers.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Waits for three entries of each kind, which a diagnostic that posts just once could not
  // supply.
  while (log.Count(LogLevel::Error) < 3 || log.Count(LogLevel::Info) < 3) {
    // Turns a diagnostic that stops posting into a failed test after five real seconds instead of
    // an endless loop.
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    // Waits up to 10 ms of real time for the network, then moves the engine by a sixtieth of a
    // second.
    http_.WaitForActivity(std::chrono::milliseconds(10));
    engine_->Step(1.0 / 60.0);
  }
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Error While Sending: HTTP/1.1 500 Internal Server Error"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, R"(Received: {"succeed": true})"));
  const auto requests = Requests();
  // Both diagnostics write to the same record, and either may come first, so the checks below hold
  // for a request from either one.
  ASSERT_GE(requests.size(), 4u);
  EXPECT_EQ(requests[0].fields.size(), 1u);
  EXPECT_EQ(requests[0].fields[0].first, "utc_time");
  // The device clock in milliseconds: the fake clock starts in October 2024.
  EXPECT_EQ(requests[0].fields[0].second.size(), 13u);
}

}  // namespace
}  // namespace glimbo
