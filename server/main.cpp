// glimbo-service: the game service and the analytics service of Glimbo in one program.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>

#include "common/ContentFiles.h"
#include "common/SecureRandom.h"
#include "common/wire/ServicePaths.h"
#include "server/analytics/AnalyticsEndpoints.h"
#include "server/bot/BotPlayer.h"
#include "server/bot/BotRoster.h"
#include "server/config/ServiceSettings.h"
#include "server/game/GameEndpoints.h"
#include "server/http/HttpServer.h"
#include "server/http/RequestRouter.h"
#include "server/http/StaticFiles.h"
#include "server/ops/DescriptorLimit.h"
#include "server/ops/Log.h"
#include "server/ops/PeriodicTask.h"
#include "server/store/OpenStore.h"
#include "server/store/PrivateFiles.h"
#include "server/store/StoreCommand.h"

using namespace glimbo::service;

namespace {

// Enough for a busy beat; more wait for the next, so one instance never stalls on bots.
constexpr int kBotTurnsPerBeat = 200;

std::int64_t Millis(double seconds) { return static_cast<std::int64_t>(seconds * 1000.0 + 0.5); }

int Serve(const ServiceSettings& settings, Log& log) {
  if (std::error_code error; !std::filesystem::is_directory(settings.contentDir, error)) {
    throw std::runtime_error("no content folder at \"" + settings.contentDir.string() + "\" (set --content-dir)");
  }
  // A web folder that was asked for but is not there stops the start, as missing content does.
  std::optional<StaticFiles> webFiles;
  if (!settings.webRoot.empty()) webFiles.emplace(settings.webRoot);
  Metrics metrics(settings.storeTimeoutSeconds);
  const StoreLocation storeLocation{settings.store, settings.dataDir, settings.storePoolSize,
                                    std::chrono::milliseconds(Millis(settings.storeTimeoutSeconds)),
                                    std::chrono::milliseconds(Millis(settings.storeRetryPauseSeconds))};
  std::unique_ptr<Store> store = OpenStore(storeLocation, metrics);
  // A SQLite store holds every player's id, all a player needs to act as them, and the daily key.
  if (const auto file = SqliteStoreFile(storeLocation); file && ReadableByOthers(*file)) {
    log.Warning("store_readable_by_others", {{"file", file->string()}, {"fix", "chmod 600 " + file->string()}});
  }
  const WordBank words(settings.contentDir);
  nlohmann::json languages = nlohmann::json::object();
  for (std::string_view name : glimbo::kLanguageNames) {
    const std::string language(name);
    languages[language] = {{"match_words", words.MatchWords(language).size()},
                           {"daily_words", words.DailyWords(language).size()},
                           {"online", words.CanHostMatches(language)}};
  }
  log.Info("service_starting", {{"store", store->BackendName()},
                                {"store_setting", RedactedStoreSetting(settings.store)},
                                {"content_dir", settings.contentDir.string()},
                                {"web_root", webFiles ? webFiles->Root() : ""},
                                {"languages", languages}});

  MatchTimings timings{Millis(settings.matchSeconds), Millis(settings.silenceSeconds)};
  // Poll times reach the store in batches, many times per silence period; a silence counts
  // once every instance has surely flushed the polls before its end.
  const auto heardFlushEvery = std::chrono::milliseconds(std::clamp<std::int64_t>(timings.silenceMs / 30, 20, 250));
  timings.heardLagMs = 4 * heardFlushEvery.count();
  // Bots are users like any player, so their matches count in everyone's statistics.
  for (const BotIdentity& bot : AllBots()) {
    store->SetNickname(bot.uid, bot.nickname);
    store->SetAvatar(bot.uid, bot.avatar);
  }
  const BotPlayer bots(words, settings.botStrength, MatchReferee(timings));
  // Overdue matches are settled a few times per silence or match period, so statistics and
  // metrics do not wait for a poll that may never come. Every instance sweeps; the store's
  // locks make two sweeps of one match harmless.
  const auto sweepEvery =
      std::chrono::milliseconds(std::clamp<std::int64_t>(std::min(timings.matchMs, timings.silenceMs) / 4, 50, 1000));
  MatchService matches(*store, words, MatchReferee(timings), sweepEvery.count(), bots, metrics, log);
  // Whatever time passed since the service (any instance of it) last heard its players was
  // an outage for the matches running then: this start bridges it before the first poll.
  matches.KeepHearing();
  // With no key given, the first instance's random key is kept in the store for all others.
  const std::string dailyKey = settings.dailyKey.empty()
                                   ? store->SharedSetting("daily_key", glimbo::SecureRandom::HexToken(32))
                                   : settings.dailyKey;
  const GameRules rules{settings.minimumAppVersion, settings.maintenance, Millis(settings.lobbyTimeoutSeconds),
                        Millis(settings.botWaitSeconds)};
  GameEndpoints game(*store, words, matches, DailySchedule(*ParseCivilDate(settings.launchDate)),
                     DailyWordOrder(dailyKey), rules);
  RateLimiter analyticsRate(settings.analyticsRateKb * 1024, settings.analyticsBurstKb * 1024);
  AnalyticsEndpoints analytics(*store,
                               {Millis(settings.analyticsRetentionDays * 86'400),
                                static_cast<std::int64_t>(settings.analyticsMaxMb * 1024 * 1024)},
                               analyticsRate, metrics, log);
  RequestRouter router(*store, metrics, log, rules.lobbyTimeoutMs, timings.silenceMs);
  // A player polls once a second and sends now and then: the rate leaves room for a few
  // behind one address, and stops a client that floods.
  RateLimiter gameRate(settings.gameRate, settings.gameBurst);
  router.Mount(glimbo::wire::kGameBasePath, "", game, &gameRate);
  router.Mount(glimbo::wire::kAnalyticsBasePath, "analytics", analytics);
  PeriodicTask analyticsTrimmer(std::chrono::milliseconds(Millis(settings.analyticsTrimSeconds)), [&] {
    try {
      analytics.Trim();
    } catch (const std::exception& error) {
      log.Warning("analytics_trim_failed", {{"error", error.what()}});
    }
  });

  PeriodicTask heardFlusher(heardFlushEvery / HeardPolls::kShares, [&] {
    try {
      matches.Heard().FlushShare(*store);
    } catch (const std::exception& error) {
      log.Warning("poll_times_flush_failed", {{"error", error.what()}});
    }
  });
  PeriodicTask sweeper(sweepEvery, [&] {
    try {
      matches.SettleOverdue();
    } catch (const std::exception& error) {
      log.Warning("match_sweep_failed", {{"error", error.what()}});
    }
  });
  // Bot turns are due jobs in the store: every instance plays those that are due, each turn
  // claimed by one of them, so bots play on while any instance runs. The beat is a small
  // share of the match time, which the bots' pace is measured against.
  const auto botBeat = std::chrono::milliseconds(std::clamp<std::int64_t>(timings.matchMs / 200, 20, 200));
  PeriodicTask botTurns(botBeat, [&] { matches.PlayDueBotTurns(kBotTurnsPerBeat); });
  // Each worker holds a store connection while it reads; on SQLite writes queue for the
  // one writer, which commits them together. SQLite's reads run on the service's own
  // cores, so more workers than four would only crowd out the connection threads.
  const int pooled = static_cast<int>(settings.storePoolSize);
  const int workers = settings.workerThreads > 0         ? settings.workerThreads
                      : store->BackendName() == "sqlite" ? std::min(pooled, 4)
                                                         : pooled;
  const std::uint64_t descriptorLimit = RaiseDescriptorLimit();
  const int maxConnections =
      settings.maxConnections > 0 ? settings.maxConnections : DefaultConnectionLimit(descriptorLimit);
  const int maxConnectionsPerAddress =
      settings.maxConnectionsPerAddress > 0 ? settings.maxConnectionsPerAddress : std::max(16, maxConnections / 8);
  log.Info("descriptor_limit", {{"limit", descriptorLimit},
                                {"max_connections", maxConnections},
                                {"max_connections_per_address", maxConnectionsPerAddress}});
  std::set<std::string> trustedProxies;
  for (std::size_t start = 0; start < settings.trustedProxies.size();) {
    const std::size_t comma = std::min(settings.trustedProxies.find(',', start), settings.trustedProxies.size());
    if (comma > start) trustedProxies.insert(settings.trustedProxies.substr(start, comma - start));
    start = comma + 1;
  }
  HttpServer server(
      {settings.address, settings.port, settings.ioThreads, workers, maxConnections, maxConnectionsPerAddress,
       settings.nearLimitRequestSeconds, settings.stopUnreadySeconds, settings.stopIdleSeconds, settings.tlsCertificate,
       settings.tlsKey, trustedProxies, webFiles ? &*webFiles : nullptr},
      router, metrics, log);
  server.Run();
  // A graceful stop leaves no heard poll behind.
  try {
    matches.Heard().Flush(*store);
  } catch (const std::exception& error) {
    log.Warning("poll_times_flush_failed", {{"error", error.what()}});
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const SettingsOutcome outcome = ParseServiceSettings(argc, argv, ProcessEnvironment);
  if (!outcome.settings) {
    std::fputs(outcome.message.c_str(), outcome.exitCode == 0 ? stdout : stderr);
    return outcome.exitCode;
  }
  const ServiceSettings& settings = *outcome.settings;
  if (settings.command != ServiceCommand::Serve) {
    const StoreCommandKind kind =
        settings.command == ServiceCommand::Backup ? StoreCommandKind::Backup : StoreCommandKind::Restore;
    return RunStoreCommand({kind, settings.commandFile, settings.store, settings.dataDir, !settings.dailyKey.empty()},
                           std::cout, std::cerr);
  }
  Log log(outcome.settings->logLevel, outcome.settings->logFormat);
  try {
    return Serve(*outcome.settings, log);
  } catch (const std::exception& error) {
    log.Error("service_failed", {{"error", error.what()}});
    return 1;
  }
}
