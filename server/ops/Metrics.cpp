#include "server/ops/Metrics.h"

#include <fmt/format.h>

namespace glimbo::service {

void Metrics::RecordRequest(const std::string& endpoint, int status, double seconds) {
  std::lock_guard lock(mutex_);
  ++requests_[{endpoint, status}];
  Histogram& histogram = latency_[endpoint];
  for (std::size_t i = 0; i < kLatencyBuckets.size(); ++i) {
    if (seconds <= kLatencyBuckets[i]) ++histogram.buckets[i];
  }
  ++histogram.count;
  histogram.sum += seconds;
}

void Metrics::RecordBotMatchStarted() {
  std::lock_guard lock(mutex_);
  ++botMatchesStarted_;
}

void Metrics::RecordBotMatchEnded(BotMatchOutcome outcome) {
  std::lock_guard lock(mutex_);
  ++botMatchesEnded_.at(static_cast<std::size_t>(outcome));
}

void Metrics::RecordBotGuess() {
  std::lock_guard lock(mutex_);
  ++botGuesses_;
}

std::string Metrics::Render(const ServiceGauges& gauges) const {
  std::string text;
  auto out = std::back_inserter(text);
  {
    std::lock_guard lock(mutex_);
    fmt::format_to(out, "# HELP glimbo_requests_total Requests answered, by endpoint and HTTP status.\n");
    fmt::format_to(out, "# TYPE glimbo_requests_total counter\n");
    for (const auto& [key, count] : requests_) {
      fmt::format_to(out, "glimbo_requests_total{{endpoint=\"{}\",status=\"{}\"}} {}\n", key.first, key.second, count);
    }
    fmt::format_to(out, "# HELP glimbo_request_duration_seconds Time from a complete request to its answer.\n");
    fmt::format_to(out, "# TYPE glimbo_request_duration_seconds histogram\n");
    for (const auto& [endpoint, histogram] : latency_) {
      for (std::size_t i = 0; i < kLatencyBuckets.size(); ++i) {
        fmt::format_to(out, "glimbo_request_duration_seconds_bucket{{endpoint=\"{}\",le=\"{}\"}} {}\n", endpoint,
                       kLatencyBuckets[i], histogram.buckets[i]);
      }
      fmt::format_to(out, "glimbo_request_duration_seconds_bucket{{endpoint=\"{}\",le=\"+Inf\"}} {}\n", endpoint,
                     histogram.count);
      fmt::format_to(out, "glimbo_request_duration_seconds_sum{{endpoint=\"{}\"}} {}\n", endpoint, histogram.sum);
      fmt::format_to(out, "glimbo_request_duration_seconds_count{{endpoint=\"{}\"}} {}\n", endpoint, histogram.count);
    }
    fmt::format_to(out, "# HELP glimbo_bot_matches_started_total Quick matches given a bot opponent.\n");
    fmt::format_to(out, "# TYPE glimbo_bot_matches_started_total counter\n");
    fmt::format_to(out, "glimbo_bot_matches_started_total {}\n", botMatchesStarted_);
    fmt::format_to(out, "# HELP glimbo_bot_matches_ended_total Bot matches that ended, by outcome.\n");
    fmt::format_to(out, "# TYPE glimbo_bot_matches_ended_total counter\n");
    constexpr std::array<const char*, 3> kOutcomes = {"bot_won", "player_won", "draw"};
    for (std::size_t i = 0; i < kOutcomes.size(); ++i) {
      fmt::format_to(out, "glimbo_bot_matches_ended_total{{outcome=\"{}\"}} {}\n", kOutcomes[i], botMatchesEnded_[i]);
    }
    fmt::format_to(out, "# HELP glimbo_bot_guesses_total Guesses that bots played.\n");
    fmt::format_to(out, "# TYPE glimbo_bot_guesses_total counter\nglimbo_bot_guesses_total {}\n", botGuesses_);
  }
  fmt::format_to(out, "# HELP glimbo_store_up Whether the store answered the last scrape.\n");
  fmt::format_to(out, "# TYPE glimbo_store_up gauge\nglimbo_store_up {}\n", gauges.storeUp ? 1 : 0);
  fmt::format_to(out, "# HELP glimbo_store_connection_failures_total Store connections that failed or were lost.\n");
  fmt::format_to(out, "# TYPE glimbo_store_connection_failures_total counter\n");
  fmt::format_to(out, "glimbo_store_connection_failures_total {}\n", gauges.storeConnectionFailures);
  if (gauges.storeUp) {
    fmt::format_to(out, "# HELP glimbo_matches_running Matches that have not ended.\n");
    fmt::format_to(out, "# TYPE glimbo_matches_running gauge\nglimbo_matches_running {}\n", gauges.matchesRunning);
    fmt::format_to(out, "# HELP glimbo_players_polling Players polling the lobby (within the lobby timeout) "
                        "or a running match (within the silence time).\n");
    fmt::format_to(out, "# TYPE glimbo_players_polling gauge\n");
    fmt::format_to(out, "glimbo_players_polling{{place=\"lobby\"}} {}\n", gauges.lobbyPlayersPolling);
    fmt::format_to(out, "glimbo_players_polling{{place=\"match\"}} {}\n", gauges.matchPlayersPolling);
  }
  return text;
}

}  // namespace glimbo::service
