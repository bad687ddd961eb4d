// glimbo-service: the game service and the analytics service of Glimbo in one program.
#include <algorithm>
#include <cstdio>
#include <iostream>

#include "common/ContentFiles.h"
#include "common/SecureRandom.h"
#include "server/analytics/AnalyticsEndpoints.h"
#include "server/config/ServiceSettings.h"
#include "server/game/GameEndpoints.h"
#include "server/http/HttpServer.h"
#include "server/http/RequestRouter.h"
#include "server/ops/PeriodicTask.h"
#include "server/store/OpenStore.h"

using namespace glimbo::service;

namespace {

std::int64_t Millis(double seconds) { return static_cast<std::int64_t>(seconds * 1000.0 + 0.5); }

int Serve(const ServiceSettings& settings, Log& log) {
  if (std::error_code error; !std::filesystem::is_directory(settings.contentDir, error)) {
    throw std::runtime_error("no content folder at \"" + settings.contentDir.string() + "\" (set --content-dir)");
  }
  Metrics metrics;
  std::unique_ptr<Store> store = OpenStore({settings.store, settings.dataDir, settings.storePoolSize}, metrics);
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
                                {"languages", languages}});

  const MatchTimings timings{Millis(settings.matchSeconds), Millis(settings.silenceSeconds)};
  MatchService matches(*store, words, MatchReferee(timings), metrics, log);
  // With no key given, the first instance's random key is kept in the store for all others.
  const std::string dailyKey = settings.dailyKey.empty()
                                   ? store->SharedSetting("daily_key", glimbo::SecureRandom::HexToken(32))
                                   : settings.dailyKey;
  const GameRules rules{settings.minimumAppVersion, settings.maintenance, Millis(settings.lobbyTimeoutSeconds)};
  GameEndpoints game(*store, words, matches, DailySchedule(*ParseCivilDate(settings.launchDate)),
                     DailyWordOrder(dailyKey), rules, metrics, log);
  AnalyticsEndpoints analytics(*store, metrics, log);
  RequestRouter router(game, analytics, *store, metrics, log, rules.lobbyTimeoutMs, timings.silenceMs);

  // Overdue matches are settled a few times per silence or match period, so statistics and
  // metrics do not wait for a poll that may never come. Every instance sweeps; the store's
  // locks make two sweeps of one match harmless.
  const auto sweepEvery = std::chrono::milliseconds(std::clamp<std::int64_t>(
      std::min(timings.matchMs, timings.silenceMs) / 4, 50, 1000));
  PeriodicTask sweeper(sweepEvery, [&] {
    try {
      matches.SettleOverdue();
    } catch (const std::exception& error) {
      log.Warning("match_sweep_failed", {{"error", error.what()}});
    }
  });
  // SQLite runs one transaction at a time: a second worker prepares the next request
  // meanwhile, and more would only queue for the connection.
  const int workers = settings.workerThreads > 0                ? settings.workerThreads
                      : store->BackendName() == "sqlite" ? 2
                                                         : static_cast<int>(settings.storePoolSize);
  HttpServer server({settings.address, settings.port, settings.ioThreads, workers,
                     settings.tlsCertificate, settings.tlsKey},
                    router, log);
  server.Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const SettingsOutcome outcome = ParseServiceSettings(argc, argv, ProcessEnvironment);
  if (!outcome.settings) {
    std::fputs(outcome.message.c_str(), outcome.exitCode == 0 ? stdout : stderr);
    return outcome.exitCode;
  }
  Log log(outcome.settings->logLevel, outcome.settings->logFormat);
  try {
    return Serve(*outcome.settings, log);
  } catch (const std::exception& error) {
    log.Error("service_failed", {{"error", error.what()}});
    return 1;
  }
}
