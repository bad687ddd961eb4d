#pragma once
// The screenshot screens of the daily challenge, played from the main menu. The card's two
// screens fetch the day's word from the game service the game is pointed at (start it first:
// tools/run, or glimbo-service on its own); the calendar and the statistics are filled from
// made-up results and need no service. Each throws std::runtime_error when it cannot get there.
#include <string>

namespace glimbo {

class PlayerActions;

class DailyScreens {
 public:
  // The card with today's word ready to play.
  static void ShowReadyCard(PlayerActions& player);
  // The card when the service does not answer: the game is pointed at an address that cannot
  // be found (the .invalid domain) for the menu's first request.
  static void ShowOfflineCard(PlayerActions& player, const std::string& language);
  // Today's word played to the end: the result panel, won or lost.
  static void ShowResult(PlayerActions& player, const std::string& language, bool won);
  // The result closed after the first daily challenge: the request for notifications.
  static void ShowNotificationRequest(PlayerActions& player, const std::string& language);
  // Today's word solved, back on the menu: the countdown to the next one.
  static void ShowCountdownCard(PlayerActions& player, const std::string& language);
  // This month with solved, failed and missed days and the days still to come.
  static void ShowCalendar(PlayerActions& player);
  // The statistics with today's challenge won, once the service has handed it out.
  static void ShowStatistics(PlayerActions& player);
  // The calendar after a missed day was played from the archive: that day marked as played
  // late beside solved, failed and missed ones, and the hint that past days open.
  static void ShowArchive(PlayerActions& player, const std::string& language);
};

}  // namespace glimbo
