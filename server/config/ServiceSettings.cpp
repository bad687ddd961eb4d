/*
 * Builds the service's settings from defaults, environment variables and the command line, in that
 * order, so a later source overrides an earlier one. A single table, Options, ties a flag, its
 * variable, its help line and the function that checks and stores its value; ParseServiceSettings
 * and HelpText both walk it. The checking functions return an error text instead of throwing, and
 * the first such text ends the parse. ProcessEnvironment is a lookup over the real environment,
 * which the parser takes as a parameter.
 */
#include "server/config/ServiceSettings.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "common/BuildVersion.h"
#include "common/ContentLocation.h"
#include "server/game/DailySchedule.h"
#include "server/game/InputChecks.h"

namespace glimbo::service {
namespace {

// One row of the table. The same apply function serves the flag and the variable, so both accept
// the same values; the caller puts the name of the flag or variable before the error text.
struct Option {
  const char* flag;
  const char* variable;
  const char* valueName;  // nullptr for a switch
  const char* help;
  // Applies a value; returns an error text, empty when the value is fine.
  std::function<std::string(ServiceSettings&, const std::string&)> apply;
};

enum class ZeroSeconds { Refused, Allowed };

// Leaves the target as it was when the text is refused.
std::string SetSeconds(double& target, const std::string& text, ZeroSeconds zero = ZeroSeconds::Refused) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  const bool allowed = zero == ZeroSeconds::Allowed ? value >= 0 : value > 0;
  // The empty text needs its own test, since strtod reads it as 0 with nothing left over, which
  // would pass where 0 is allowed. The end test refuses "5s", a NaN fails both comparisons behind
  // `allowed`, and infinity is over the upper limit of 1e7.
  if (text.empty() || *end != '\0' || !allowed || value > 1e7) {
    return zero == ZeroSeconds::Allowed ? "needs a number of seconds, 0 or more" : "needs a positive number of seconds";
  }
  target = value;
  return {};
}

// Both bounds are inclusive, and the target is written only when the number lies within them.
std::string SetInteger(std::int64_t& target, const std::string& text, std::int64_t lowest, std::int64_t highest) {
  const auto value = ParseInteger(text);
  if (!value || *value < lowest || *value > highest)
    return fmt::format("needs a whole number from {} to {}", lowest, highest);
  target = *value;
  return {};
}

// Makes the apply function for a whole-number field of any integer type. The bounds must fit that
// type, because the cast after the check does not test again; the port, for instance, is held to 1
// to 65535.
template <typename T>
std::function<std::string(ServiceSettings&, const std::string&)> IntegerInto(T ServiceSettings::*field,
                                                                             std::int64_t lowest,
                                                                             std::int64_t highest) {
  // Captured by copy, because the function is kept in the table long after this call has returned
  // and its parameters are gone.
  return [=](ServiceSettings& settings, const std::string& text) {
    // Parsed into a wide local first, so the field changes only when there is no error.
    std::int64_t value = 0;
    std::string error = SetInteger(value, text, lowest, highest);
    if (error.empty()) settings.*field = static_cast<T>(value);
    return error;
  };
}

// A number of at least 0 (0 where `zeroAllowed`), such as a size or a rate.
std::function<std::string(ServiceSettings&, const std::string&)> AmountInto(double ServiceSettings::*field,
                                                                            bool zeroAllowed) {
  return [=](ServiceSettings& settings, const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Written as !(value >= 0) so that a NaN is refused; value < 0 would be false for it and let
    // it through. As with seconds, the empty text would otherwise read as 0. With zeroAllowed
    // false, 0 is refused as well.
    if (text.empty() || *end != '\0' || !(value >= 0) || (!zeroAllowed && value == 0) || value > 1e12) {
      return std::string(zeroAllowed ? "needs a number of 0 or more" : "needs a positive number");
    }
    settings.*field = value;
    return std::string();
  };
}

// Takes only times above 0. Options where 0 has a meaning call SetSeconds themselves with
// ZeroSeconds::Allowed.
std::function<std::string(ServiceSettings&, const std::string&)> SecondsInto(double ServiceSettings::*field) {
  return [=](ServiceSettings& settings, const std::string& text) { return SetSeconds(settings.*field, text); };
}

// Accepts any text, the empty one included, and never reports an error, so a folder or address is
// not checked here. An empty value clears a default: "--web-root=" leaves webRoot empty even when
// the shipped folder was found.
template <typename T>
std::function<std::string(ServiceSettings&, const std::string&)> TextInto(T ServiceSettings::*field) {
  return [=](ServiceSettings& settings, const std::string& text) {
    settings.*field = text;
    return std::string();
  };
}

// Built once and never changed, so the parser may hold a pointer to a row. A new row is enough to
// give an option its flag, variable and help line, and the help lists the rows in this order.
// Defaults named in the help are only words; the values in force come from ServiceSettings and the
// start of ParseServiceSettings, so change both together.
const std::vector<Option>& Options() {
  static const std::vector<Option> options = {
      {"--address", "GLIMBO_ADDRESS", "IP", "address to listen on (default 127.0.0.1)",
       TextInto(&ServiceSettings::address)},
      {"--port", "GLIMBO_PORT", "N", "port to listen on (default 8470)", IntegerInto(&ServiceSettings::port, 1, 65535)},
      {"--data-dir", "GLIMBO_DATA_DIR", "DIR",
       "folder of the service's own files, such as the SQLite store (default .)", TextInto(&ServiceSettings::dataDir)},
      {"--content-dir", "GLIMBO_CONTENT_DIR", "DIR",
       "folder of the word content (default: the one installed with the service)",
       TextInto(&ServiceSettings::contentDir)},
      {"--web-root", "GLIMBO_WEB_ROOT", "DIR",
       "folder of the web game, served at / beside the API (default: the one installed with the service, when "
       "there; empty: none)",
       TextInto(&ServiceSettings::webRoot)},
      {"--store", "GLIMBO_STORE", "URL",
       "postgresql://... for PostgreSQL, sqlite:PATH for a SQLite file (default: SQLite in the data folder)",
       TextInto(&ServiceSettings::store)},
      {"--store-pool-size", "GLIMBO_STORE_POOL_SIZE", "N",
       "store connections per instance; on SQLite, reading ones beside the one writer (default 8)",
       IntegerInto(&ServiceSettings::storePoolSize, 1, 1000)},
      {"--store-timeout-seconds", "GLIMBO_STORE_TIMEOUT_SECONDS", "S",
       "longest wait for the store (connecting, a statement, a free connection); then 503 (default 5)",
       SecondsInto(&ServiceSettings::storeTimeoutSeconds)},
      {"--store-retry-pause-seconds", "GLIMBO_STORE_RETRY_PAUSE_SECONDS", "S",
       "longest pause between attempts to reconnect to a store that is down; they start 5 ms apart and double "
       "(default 0.25)",
       SecondsInto(&ServiceSettings::storeRetryPauseSeconds)},
      {"--tls-cert", "GLIMBO_TLS_CERT", "FILE", "PEM certificate chain; with --tls-key the service speaks HTTPS",
       TextInto(&ServiceSettings::tlsCertificate)},
      {"--tls-key", "GLIMBO_TLS_KEY", "FILE", "PEM private key of the certificate", TextInto(&ServiceSettings::tlsKey)},
      {"--min-app-version", "GLIMBO_MIN_APP_VERSION", "N", "oldest app version code that may play online (default 0)",
       IntegerInto(&ServiceSettings::minimumAppVersion, 0, INT32_MAX)},
      {"--maintenance", "GLIMBO_MAINTENANCE", nullptr, "refuse online play with \"in_maintenance\"",
       [](ServiceSettings& settings, const std::string& text) {
         // Exact spellings only: "yes" or "TRUE" is refused. A bare --maintenance arrives here as
         // "1".
         if (text != "1" && text != "0" && text != "true" && text != "false") return std::string("needs 1 or 0");
         settings.maintenance = text == "1" || text == "true";
         return std::string();
       }},
      {"--match-seconds", "GLIMBO_MATCH_SECONDS", "S", "length of an online match (default 180)",
       SecondsInto(&ServiceSettings::matchSeconds)},
      {"--silence-seconds", "GLIMBO_SILENCE_SECONDS", "S",
       "a player who does not poll a match for this long loses it (default 15)",
       SecondsInto(&ServiceSettings::silenceSeconds)},
      {"--lobby-timeout-seconds", "GLIMBO_LOBBY_TIMEOUT_SECONDS", "S",
       "a player who does not poll the lobby for this long leaves the queue (default 5)",
       SecondsInto(&ServiceSettings::lobbyTimeoutSeconds)},
      {"--bot-wait-seconds", "GLIMBO_BOT_WAIT_SECONDS", "S",
       "a quick-match searcher who finds nobody for this long plays a bot (default 20; 0: no bots)",
       [](ServiceSettings& settings, const std::string& text) {
         // Zero has to pass here, as it is how bots are turned off.
         return SetSeconds(settings.botWaitSeconds, text, ZeroSeconds::Allowed);
       }},
      {"--bot-strength", "GLIMBO_BOT_STRENGTH", "LEVEL", "how well bots play: easy, normal or hard (default normal)",
       [](ServiceSettings& settings, const std::string& text) {
         const auto strength = ParseBotStrength(text);
         if (!strength) return std::string("needs easy, normal or hard");
         settings.botStrength = *strength;
         return std::string();
       }},
      {"--daily-key", "GLIMBO_DAILY_KEY", "TEXT",
       "secret that orders the daily words (default: generated once and kept in the store)",
       TextInto(&ServiceSettings::dailyKey)},
      {"--launch-date", "GLIMBO_LAUNCH_DATE", "YYYY-MM-DD", "date of daily challenge number 1 (default 2024-01-01)",
       [](ServiceSettings& settings, const std::string& text) {
         // Parsed only to check it; the settings keep the date as text.
         if (!ParseCivilDate(text)) return std::string("needs a date as YYYY-MM-DD");
         settings.launchDate = text;
         return std::string();
       }},
      {"--workers", "GLIMBO_WORKERS", "N",
       "threads that run store work (default: one per pooled connection, at most 4 on SQLite)",
       IntegerInto(&ServiceSettings::workerThreads, 1, 256)},
      {"--io-threads", "GLIMBO_IO_THREADS", "N", "threads that serve connections (default 2)",
       IntegerInto(&ServiceSettings::ioThreads, 1, 64)},
      {"--max-connections", "GLIMBO_MAX_CONNECTIONS", "N",
       "connections held at once, more wait to be accepted (default: the descriptor limit, raised to its "
       "hard limit at start, less a reserve of an eighth, 16 to 256)",
       IntegerInto(&ServiceSettings::maxConnections, 1, 10'000'000)},
      {"--max-connections-per-address", "GLIMBO_MAX_CONNECTIONS_PER_ADDRESS", "N",
       "connections one client address may hold, more are refused; a trusted proxy's are not limited "
       "(default: an eighth of --max-connections, at least 16)",
       IntegerInto(&ServiceSettings::maxConnectionsPerAddress, 1, 10'000'000)},
      {"--near-limit-request-seconds", "GLIMBO_NEAR_LIMIT_REQUEST_SECONDS", "S",
       "near the connection limit, a request must arrive in full this soon or gets 408, and the connections "
       "idle longest are closed (default 5)",
       SecondsInto(&ServiceSettings::nearLimitRequestSeconds)},
      {"--stop-unready-seconds", "GLIMBO_STOP_UNREADY_SECONDS", "S",
       "at a stop, readiness (/healthz) answers 503 this long before the service stops accepting "
       "connections; 0 for none (default 1)",
       [](ServiceSettings& settings, const std::string& text) {
         return SetSeconds(settings.stopUnreadySeconds, text, ZeroSeconds::Allowed);
       }},
      {"--stop-idle-seconds", "GLIMBO_STOP_IDLE_SECONDS", "S",
       "at a stop, a kept-alive connection closes once it has been idle this long; keep it above the "
       "balancer's keep-alive time for its upstream connections (default 5)",
       SecondsInto(&ServiceSettings::stopIdleSeconds)},
      {"--trusted-proxies", "GLIMBO_TRUSTED_PROXIES", "IP,IP",
       "load balancers whose X-Forwarded-For header names the client (default: none)",
       TextInto(&ServiceSettings::trustedProxies)},
      {"--game-rate", "GLIMBO_GAME_RATE", "N",
       "game requests each client address may make per second, beyond it 429; a player makes one or two "
       "(default 20; 0: no limit)",
       AmountInto(&ServiceSettings::gameRate, true)},
      {"--game-burst", "GLIMBO_GAME_BURST", "N", "game requests a client address may make at once (default 100)",
       AmountInto(&ServiceSettings::gameBurst, false)},
      {"--analytics-rate-kb", "GLIMBO_ANALYTICS_RATE_KB", "KB",
       "analytics each client address may post per second, beyond it 429 (default 64; 0: no limit)",
       AmountInto(&ServiceSettings::analyticsRateKb, true)},
      {"--analytics-burst-kb", "GLIMBO_ANALYTICS_BURST_KB", "KB",
       "analytics a client address may post at once (default 2048)",
       AmountInto(&ServiceSettings::analyticsBurstKb, false)},
      {"--analytics-retention-days", "GLIMBO_ANALYTICS_RETENTION_DAYS", "D",
       "analytics older than this are deleted (default 90)",
       AmountInto(&ServiceSettings::analyticsRetentionDays, false)},
      {"--analytics-max-mb", "GLIMBO_ANALYTICS_MAX_MB", "MB",
       "the oldest analytics events are deleted beyond this much raw JSON (default 1024)",
       AmountInto(&ServiceSettings::analyticsMaxMb, false)},
      {"--analytics-trim-seconds", "GLIMBO_ANALYTICS_TRIM_SECONDS", "S",
       "how often analytics are trimmed to the two limits above (default 60)",
       SecondsInto(&ServiceSettings::analyticsTrimSeconds)},
      {"--log-level", "GLIMBO_LOG_LEVEL", "LEVEL", "debug, info, warning or error (default info)",
       [](ServiceSettings& settings, const std::string& text) {
         const auto level = ParseLogLevel(text);
         if (!level) return std::string("needs debug, info, warning or error");
         settings.logLevel = *level;
         return std::string();
       }},
      {"--log-format", "GLIMBO_LOG_FORMAT", "FORMAT",
       "text (one readable line per event, the default) or json (one JSON object per line)",
       [](ServiceSettings& settings, const std::string& text) {
         const auto format = ParseLogFormat(text);
         if (!format) return std::string("needs text or json");
         settings.logFormat = *format;
         return std::string();
       }},
  };
  return options;
}

// Option lines come from the table; the commands, --version and --help are handled outside it and
// so are written out by hand here.
std::string HelpText() {
  std::string text =
      "glimbo-service: the Glimbo game service (/pemble-app-v2/) and analytics service (/pemble-app/analytics/)\n"
      "also /livez, /healthz and Prometheus metrics at /metrics\n\n"
      "usage: glimbo-service [options]            serve\n"
      "       glimbo-service backup FILE [options]  copy the SQLite store to FILE while the service runs\n"
      "       glimbo-service restore FILE [options] put the SQLite store back from FILE, every instance stopped\n"
      "\noptions (environment variable in brackets):\n";
  for (const Option& option : Options()) {
    // A switch has no value name, so only its flag is shown. The left part is padded to 32
    // columns: "--max-connections-per-address N" takes 31, and a longer one would push its own
    // help text to the right.
    const std::string left = fmt::format("{} {}", option.flag, option.valueName ? option.valueName : "");
    text += fmt::format("  {:<32} {} [{}]\n", left, option.help, option.variable);
  }
  text += fmt::format("  {:<32} {}\n", "--version", "print the version and the content's revision");
  text += fmt::format("  {:<32} {}\n", "--help", "show this text");
  return text;
}

}  // namespace

// Has three kinds of outcome: settings with code 0, a text without settings and code 0 for --help
// and --version, or an error text without settings and code 2.
SettingsOutcome ParseServiceSettings(int argc, const char* const* argv, const EnvironmentLookup& environment) {
  ServiceSettings settings;
  // Set before the options are applied, so that a variable or a flag can replace it.
  settings.contentDir = ShippedContentDir();
  // The form with an error_code gives false for a folder that is missing or cannot be examined,
  // where the other form may throw. The web root then stays as ServiceSettings has it.
  if (std::error_code error; std::filesystem::is_directory(ShippedWebDir(), error)) settings.webRoot = ShippedWebDir();
  auto fail = [](std::string message) { return SettingsOutcome{std::nullopt, std::move(message), 2}; };
  // The environment goes first so that flags win: GLIMBO_PORT=9000 with --port 8080 gives 8080. A
  // refused variable ends the parse here, even if a flag would have replaced its value.
  for (const Option& option : Options()) {
    if (const auto value = environment(option.variable)) {
      if (std::string error = option.apply(settings, *value); !error.empty()) {
        return fail(fmt::format("glimbo-service: {} {}\n", option.variable, error));
      }
    }
  }
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    // Returns at once, so arguments after it are not looked at, while an error in an earlier one
    // has already been reported.
    if (argument == "--help" || argument == "-h") return SettingsOutcome{std::nullopt, HelpText(), 0};
    if (argument == "--version") return SettingsOutcome{std::nullopt, VersionLine("glimbo-service") + "\n", 0};
    // A command counts only as the first argument; later on, the same word is looked up as an
    // option and refused as unknown. The argc test makes sure that argv[2] exists before it is
    // taken as the file, and options may follow it.
    if ((argument == "backup" || argument == "restore") && i == 1) {
      if (argc < 3) return fail(fmt::format("glimbo-service: {} needs a file\n", argument));
      settings.command = argument == "backup" ? ServiceCommand::Backup : ServiceCommand::Restore;
      settings.commandFile = argv[++i];
      continue;
    }
    std::optional<std::string> inlineValue;
    // Splits at the first equals sign, so a value may hold more of them: "--store=sqlite:a=b.db"
    // gives "sqlite:a=b.db". The value is copied out before the resize, which cuts it off the
    // argument.
    if (const auto equals = argument.find('='); equals != std::string::npos) {
      inlineValue = argument.substr(equals + 1);
      argument.resize(equals);
    }
    const Option* match = nullptr;
    for (const Option& option : Options()) {
      if (argument == option.flag) match = &option;
    }
    if (!match) return fail(fmt::format("glimbo-service: unknown option {} (see --help)\n", argument));
    std::string value;
    // A switch never takes the next argument: "--maintenance=0" turns it off, but in
    // "--maintenance 0" the 0 is then read as an unknown option. Other options prefer the text
    // after the equals sign, else they consume the next argument whatever it looks like, and its
    // check decides.
    if (!match->valueName)
      value = inlineValue.value_or("1");
    else if (inlineValue)
      value = *inlineValue;
    else if (i + 1 < argc)
      value = argv[++i];
    else
      return fail(fmt::format("glimbo-service: {} needs a value\n", match->flag));
    if (std::string error = match->apply(settings, value); !error.empty()) {
      return fail(fmt::format("glimbo-service: {} {}\n", match->flag, error));
    }
  }
  // Tested only after both sources are read, since the certificate may come from a variable and
  // the key from a flag. Both empty or both set passes; one alone is refused.
  if (settings.tlsCertificate.empty() != settings.tlsKey.empty()) {
    return fail("glimbo-service: --tls-cert and --tls-key go together\n");
  }
  return SettingsOutcome{settings, {}, 0};
}

// Copies the value, as the pointer from getenv may not outlast a later change to the environment.
// A variable set to nothing gives an empty string rather than no value, so it is still applied:
// number options refuse it and text options become empty.
std::optional<std::string> ProcessEnvironment(const std::string& name) {
  if (const char* value = std::getenv(name.c_str())) return std::string(value);
  return std::nullopt;
}

}  // namespace glimbo::service
