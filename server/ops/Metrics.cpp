/*
 * Keeps the service's metric families and turns events into updates of them. The constructor adds
 * each family to registry_ and keeps the reference it gets back, then declares the label sets that
 * are known beforehand. The Record methods update counters and histograms as events happen, while
 * Render first copies in the figures that are read at scrape time and then writes out the whole
 * registry. Enum outcomes pass through the same name functions when declared and when recorded, so
 * both reach the same series.
 */
#include "server/ops/Metrics.h"

#include <chrono>

#include "common/BuildVersion.h"
#include "common/ContentFiles.h"
#include "common/wire/MatchEndings.h"
#include "server/ops/ProcessStats.h"

namespace glimbo::service {
namespace {

// The constructor declares these texts, and RecordConnectionCut passes its reason on unchecked, so
// callers must use exactly these spellings to land in the declared series.
constexpr std::array<const char*, 2> kConnectionCuts = {"idle_near_limit", "request_timeout"};

// The reasons a match ends with (MatchReferee).
constexpr std::array<const char*, 5> kMatchEndings = {wire::ending::kCorrectAnswer, wire::ending::kOutOfGuess,
                                                      wire::ending::kOutOfTime, wire::ending::kDisconnected,
                                                      wire::ending::kLeft};

// With no default in the switch, a compiler that checks enum switches can point out an enumerator
// added later. The return after it serves a value outside the enum, which counts as refused. The
// text is a label value that dashboards may query, so renaming one starts a different series.
const char* OutcomeName(AnalyticsOutcome outcome) {
  switch (outcome) {
    case AnalyticsOutcome::Accepted:
      return "accepted";
    case AnalyticsOutcome::Duplicate:
      return "duplicate";
    case AnalyticsOutcome::Refused:
      return "refused";
  }
  return "refused";
}

// Names the outcome from the bot's side; a value outside the enum counts as a draw.
const char* BotOutcomeName(BotMatchOutcome outcome) {
  switch (outcome) {
    case BotMatchOutcome::BotWon:
      return "bot_won";
    case BotMatchOutcome::PlayerWon:
      return "player_won";
    case BotMatchOutcome::Draw:
      return "draw";
  }
  return "draw";
}

// A value outside the enum counts as failed, the kind that claims neither a lost connection nor a
// collision.
const char* ErrorKindName(StoreErrorKind kind) {
  switch (kind) {
    case StoreErrorKind::Unavailable:
      return "unavailable";
    case StoreErrorKind::Conflict:
      return "conflict";
    case StoreErrorKind::Failed:
      return "failed";
  }
  return "failed";
}

}  // namespace

// Starts from twelve fixed bounds and adds more until the last is at least twice the limit. A
// limit of 5 aims at 10 and adds 5 and 10; a limit of 30 aims at 60 and adds 5, 10, 25, 50 and
// 100. A limit of 1.25 or less adds nothing, as 2.5 already reaches twice that.
std::vector<double> Metrics::LatencyBounds(double storeTimeLimitSeconds) {
  std::vector<double> bounds = {0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1.0, 2.5};
  // On along the same steps (5, 10, 25, 50, ...) to twice the limit, which a request that
  // waited out the limit, and the watchdog's second beyond it, stays under.
  for (int step = 0; bounds.back() < 2 * storeTimeLimitSeconds; ++step) {
    // Every third step multiplies by 2.5 and the others double, which keeps the round figures: 2.5
    // to 5, 5 to 10, then 10 to 25, and 25 to 50 again. This relies on the fixed list ending in
    // 2.5.
    bounds.push_back(bounds.back() * (step % 3 == 2 ? 2.5 : 2));
  }
  return bounds;
}

// The members are initialized in the order the header declares them, so registry_ has to stay
// declared ahead of the references that are filled from it. That order is also the order of the
// families in the output. Each family needs a name of its own, since the registry throws on a
// second use and the construction would then fail.
Metrics::Metrics(double storeTimeLimitSeconds)
    : requests_(registry_.AddCounter("glimbo_requests_total", "Requests answered, by endpoint and HTTP status.",
                                     {"endpoint", "status"})),
      requestSeconds_(registry_.AddHistogram("glimbo_request_duration_seconds",
                                             "Time from a complete request to its answer.", {"endpoint"},
                                             LatencyBounds(storeTimeLimitSeconds))),
      matchesStarted_(registry_.AddCounter("glimbo_matches_started_total",
                                           "Matches made by this instance, by language and kind (quick or room).",
                                           {"language", "kind"})),
      matchesFinished_(registry_.AddCounter("glimbo_matches_finished_total",
                                            "Matches ended by this instance, by the reason they ended.", {"reason"})),
      botMatchesStarted_(
          registry_.AddCounter("glimbo_bot_matches_started_total", "Quick matches given a bot opponent.")),
      botMatchesEnded_(
          registry_.AddCounter("glimbo_bot_matches_ended_total", "Bot matches that ended, by outcome.", {"outcome"})),
      botGuesses_(registry_.AddCounter("glimbo_bot_guesses_total", "Guesses that bots played.")),
      matchPolls_(registry_.AddCounter("glimbo_match_polls_total",
                                       "Match polls, by where their answer came from: memory (the match read "
                                       "lately and unchanged since) or the store.",
                                       {"answered"})),
      analyticsEvents_(registry_.AddCounter(
          "glimbo_analytics_events_total",
          "Analytics events received: accepted (stored), duplicate (stored before), or refused (a post that "
          "was not valid event JSON, counted once whatever it held).",
          {"outcome"})),
      storeErrors_(registry_.AddCounter("glimbo_store_errors_total",
                                        "Store transactions that failed after their retries: unavailable (no "
                                        "connection), conflict (kept colliding) or failed (refused by the database).",
                                        {"kind"})),
      poolWaitSeconds_(registry_.AddHistogram("glimbo_store_pool_wait_seconds",
                                              "Waits for a free store connection when every one was in use.", {},
                                              LatencyBounds(storeTimeLimitSeconds))),
      storeUp_(registry_.AddGauge("glimbo_store_up", "Whether the store answered the last scrape.")),
      storeConnectionFailures_(registry_.AddCounter("glimbo_store_connection_failures_total",
                                                    "Store connections that failed or were lost.")),
      matchesRunning_(registry_.AddGauge("glimbo_matches_running", "Matches that have not ended.")),
      playersPolling_(registry_.AddGauge("glimbo_players_polling",
                                         "Players polling the lobby (within the lobby timeout) or a running match "
                                         "(within the silence time).",
                                         {"place"})),
      connectionsOpen_(registry_.AddGauge("glimbo_connections_open", "Client connections open now.")),
      connectionsRefused_(registry_.AddCounter("glimbo_connections_refused_total",
                                               "Connections refused as they came, since their client address held "
                                               "as many as one address may.")),
      connectionsCut_(registry_.AddCounter("glimbo_connections_cut_total",
                                           "Connections the service closed while crowded: idle_near_limit (waited "
                                           "longest for a next request) or request_timeout (answered 408).",
                                           {"reason"})),
      processCpu_(registry_.AddCounter("process_cpu_seconds_total", "CPU time the process used, user and system.")),
      processResident_(registry_.AddGauge("process_resident_memory_bytes", "Memory the process holds in RAM.")),
      processVirtual_(registry_.AddGauge("process_virtual_memory_bytes", "The process's virtual memory.")),
      processOpenDescriptors_(registry_.AddGauge("process_open_fds", "Descriptors the process holds open.")),
      processMaxDescriptors_(registry_.AddGauge("process_max_fds", "The process's limit on open descriptors.")),
      processStart_(registry_.AddGauge("process_start_time_seconds", "When the process started, in Unix seconds.")),
      buildInfo_(registry_.AddGauge("glimbo_build_info", "Always 1: the version of the service and of its content.",
                                    {"version", "content"})) {
  // Set once, from the wall clock at the moment this object is built; Render does not touch it
  // again.
  processStart_.Set({}, std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
  // A sample holds only a number, so the two version texts travel as label values beside a
  // constant 1.
  buildInfo_.Set({std::string(glimbo::ProjectVersion()), std::string(glimbo::ContentRevision())}, 1);
  // From here on the label sets that can be listed in advance are declared, before any event has
  // used them. The request families and the match polls are not among them. A new reason, outcome
  // or kind needs its entry in these lists as well as in the code that records it.
  for (const char* reason : kConnectionCuts) connectionsCut_.Declare({reason});
  for (const std::string_view language : kLanguageNames) {
    // The values stand in the order of the family's label names, language and then kind, as they
    // do in RecordMatchStarted.
    for (const char* kind : {"quick", "room"}) matchesStarted_.Declare({std::string(language), kind});
  }
  for (const char* reason : kMatchEndings) matchesFinished_.Declare({reason});
  for (const auto outcome : {BotMatchOutcome::BotWon, BotMatchOutcome::PlayerWon, BotMatchOutcome::Draw}) {
    botMatchesEnded_.Declare({BotOutcomeName(outcome)});
  }
  for (const auto outcome : {AnalyticsOutcome::Accepted, AnalyticsOutcome::Duplicate, AnalyticsOutcome::Refused}) {
    analyticsEvents_.Declare({OutcomeName(outcome)});
  }
  for (const auto kind : {StoreErrorKind::Unavailable, StoreErrorKind::Conflict, StoreErrorKind::Failed}) {
    storeErrors_.Declare({ErrorKindName(kind)});
  }
}

// One request updates two families. The status is a label of the counter only, so answers of every
// status share one latency series per endpoint.
void Metrics::RecordRequest(const std::string& endpoint, int status, double seconds) {
  requests_.Increment({endpoint, std::to_string(status)});
  requestSeconds_.Observe({endpoint}, seconds);
}

// The two kind texts must stay the same as those the constructor declares.
void Metrics::RecordMatchStarted(std::string_view language, bool room) {
  matchesStarted_.Increment({std::string(language), room ? "room" : "quick"});
}

// The reason is taken as it comes; the expected ones are those in kMatchEndings.
void Metrics::RecordMatchFinished(std::string_view reason) { matchesFinished_.Increment({std::string(reason)}); }

void Metrics::RecordBotMatchStarted() { botMatchesStarted_.Increment(); }

void Metrics::RecordBotMatchEnded(BotMatchOutcome outcome) { botMatchesEnded_.Increment({BotOutcomeName(outcome)}); }

void Metrics::RecordBotGuess() { botGuesses_.Increment(); }

void Metrics::RecordMatchPoll(bool fromMemory) { matchPolls_.Increment({fromMemory ? "memory" : "store"}); }

// Adds a whole batch of events in one step. A count of 0 leaves the family alone, so a caller can
// pass on its tallies without testing them first.
void Metrics::RecordAnalyticsEvents(AnalyticsOutcome outcome, std::uint64_t count) {
  if (count > 0) analyticsEvents_.Increment({OutcomeName(outcome)}, count);
}

void Metrics::RecordStoreError(StoreErrorKind kind) { storeErrors_.Increment({ErrorKindName(kind)}); }

// The family has no labels, hence the empty list of label values.
void Metrics::RecordPoolWait(double seconds) { poolWaitSeconds_.Observe({}, seconds); }

void Metrics::RecordConnectionRefused() { connectionsRefused_.Increment(); }

void Metrics::RecordConnectionCut(std::string_view reason) { connectionsCut_.Increment({std::string(reason)}); }

// The lock is held from the first gauge to the finished text, so a second scrape cannot overwrite
// the gauges in between. The Record methods do not take it, so counters may still move while a
// scrape is being written.
std::string Metrics::Render(const ServiceGauges& gauges) {
  std::lock_guard lock(scrapeMutex_);
  storeUp_.Set({}, gauges.storeUp ? 1 : 0);
  // Opening and closing a connection only changes the atomic count; the gauge gets its value here,
  // at each scrape.
  connectionsOpen_.Set({}, static_cast<double>(openConnections_.load()));
  // The total is kept elsewhere, so it replaces the counter's value instead of being added: a
  // total of 3 seen by two scrapes must stay 3, not become 6. It stands outside the storeUp test
  // below, so it is also brought up to date while the store is down.
  storeConnectionFailures_.SetTotal({}, static_cast<double>(gauges.storeConnectionFailures));
  // One reading supplies the five process figures below; a figure that could not be read arrives
  // as 0 and is reported so.
  const ProcessStats process = ProcessStats::Read();
  processCpu_.SetTotal({}, process.cpuSeconds);
  processResident_.Set({}, process.residentBytes);
  processVirtual_.Set({}, process.virtualBytes);
  processOpenDescriptors_.Set({}, process.openDescriptors);
  processMaxDescriptors_.Set({}, process.maxDescriptors);
  // A store that does not answer leaves its figures as they were last read: a gap in them
  // would read as a fall to nothing on a dashboard.
  if (gauges.storeUp) {
    matchesRunning_.Set({}, static_cast<double>(gauges.matchesRunning));
    playersPolling_.Set({"lobby"}, static_cast<double>(gauges.lobbyPlayersPolling));
    playersPolling_.Set({"match"}, static_cast<double>(gauges.matchPlayersPolling));
  }
  return registry_.Render();
}

}  // namespace glimbo::service
