#pragma once
// Every setting of glimbo-service, from command-line flags or environment variables (a flag
// wins over its variable). Secrets such as the daily key or a store password are better
// passed in the environment, where other users' process listings cannot read them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "server/bot/BotStrength.h"
#include "server/ops/Log.h"

namespace glimbo::service {

// What the program does: serve, or one of the operator's store commands (StoreCommand).
enum class ServiceCommand { Serve, Backup, Restore };

struct ServiceSettings {
  ServiceCommand command = ServiceCommand::Serve;
  std::filesystem::path commandFile;  // of backup and restore
  std::string address = "127.0.0.1";
  int port = 8470;
  std::filesystem::path dataDir = ".";
  std::filesystem::path contentDir;
  std::filesystem::path webRoot;  // empty: no web game served
  std::string store;              // empty: the SQLite file in the data folder
  std::size_t storePoolSize = 8;
  double storeTimeoutSeconds = 5;
  double storeRetryPauseSeconds = 0.25;
  std::string tlsCertificate;
  std::string tlsKey;
  std::int64_t minimumAppVersion = 0;
  bool maintenance = false;
  double matchSeconds = 180;
  double silenceSeconds = 15;
  double lobbyTimeoutSeconds = 5;
  double botWaitSeconds = 20;  // 0: no bots
  BotStrength botStrength = BotStrength::Normal;
  std::string dailyKey;  // empty: a key generated once and kept in the store
  std::string launchDate = "2024-01-01";
  int workerThreads = 0;  // 0: as many as the store can use at once
  int ioThreads = 2;
  int maxConnections = 0;            // 0: derived from the descriptor limit
  int maxConnectionsPerAddress = 0;  // 0: an eighth of maxConnections, at least 16
  double nearLimitRequestSeconds = 5;
  double stopUnreadySeconds = 1;
  double stopIdleSeconds = 5;
  std::string trustedProxies;  // comma-separated addresses
  double gameRate = 20;        // requests per client address and second; 0: no limit
  double gameBurst = 100;
  double analyticsRateKb = 64;  // per client address and second; 0: no limit
  double analyticsBurstKb = 2048;
  double analyticsRetentionDays = 90;
  double analyticsMaxMb = 1024;
  double analyticsTrimSeconds = 60;
  LogLevel logLevel = LogLevel::Info;
  LogFormat logFormat = LogFormat::Text;
};

struct SettingsOutcome {
  std::optional<ServiceSettings> settings;  // nothing: print `message` and exit with `exitCode`
  std::string message;
  int exitCode = 0;
};

using EnvironmentLookup = std::function<std::optional<std::string>(const std::string&)>;

SettingsOutcome ParseServiceSettings(int argc, const char* const* argv, const EnvironmentLookup& environment);

// The process environment, for ParseServiceSettings.
std::optional<std::string> ProcessEnvironment(const std::string& name);

}  // namespace glimbo::service
