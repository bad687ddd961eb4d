#pragma once
// Why the service gives no daily word: the "error" of its answer. While it has no word for
// today the daily challenge says so with "succeed": false; a day the archive cannot give is
// refused with an error status.
namespace glimbo::wire::daily_refusal {

// The service holds no daily words in the language.
inline constexpr const char* kNoDailyWords = "no_daily_words";
// The player's today is before the launch date.
inline constexpr const char* kNotStarted = "not_started";
// The archive: the day asked for is before the launch date (404).
inline constexpr const char* kBeforeLaunch = "before_launch";
// The archive: the day asked for has not begun in the player's calendar (403).
inline constexpr const char* kFutureDay = "future_day";

}  // namespace glimbo::wire::daily_refusal
