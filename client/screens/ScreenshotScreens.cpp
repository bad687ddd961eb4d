/*
 * Maps a screen name to a short script of taps, guesses and waits, and plays that script on a
 * running engine. Show splits the name into a Request, finds the screen in the table, applies the
 * theme options, runs the script, lets the picture settle and last plays the screen's passing
 * moment if it has one. The scripts build on one another: ToMenu picks the language, OpenLevel
 * enters a level from the menu, and ToLevel does both. What they share is the running game and its
 * manager singletons, so a script counts on a game that still stands at the language selection.
 */
#include "client/screens/ScreenshotScreens.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <iostream>
#include <map>

#include "client/screens/DailyScreens.h"
#include "client/screens/MatchScreens.h"
#include "client/screens/PlayerActions.h"
#include "client/persistence/PrefsManager.h"
#include "client/presentation/FullscreenPopUpManager.h"
#include "client/presentation/LocalizationManager.h"
#include "client/presentation/RateUsPanelManager.h"
#include "client/presentation/ThemeManager.h"
#include "client/words/HardModeRule.h"
#include "client/words/LevelsManager.h"
#include "client/words/StringExtensions.h"
#include "common/GuessMarks.h"
#include "common/Utf16.h"
#include "engine/core/Engine.h"

namespace glimbo {
namespace {

// The parts of a screen name; the initial values are what a bare name such as "game" gets.
struct Request {
  std::string screen;
  std::string language = "English";
  bool night = false;
  bool highContrastMarks = false;
};

// Strips the name from its suffixes inwards, since the language is whatever is left after the '@'.
// "game@Turkish:night:contrast" becomes "game@Turkish:night", then "game@Turkish", then language
// "Turkish" and screen "game".
Request Parse(std::string name) {
  Request request;
  if (const auto marks = name.find(":contrast"); marks != std::string::npos) {
    request.highContrastMarks = true;
    // Cuts out just its own text, so "game:contrast:night" keeps its ":night". It must run before
    // the night step, which would drop a ":contrast" standing behind it.
    name.erase(marks, std::string(":contrast").size());
  }
  if (const auto colon = name.find(":night"); colon != std::string::npos) {
    request.night = true;
    // Drops everything from ":night" to the end.
    name.erase(colon);
  }
  if (const auto at = name.find('@'); at != std::string::npos) {
    // The language is copied before the erase, which removes it from the name.
    request.language = name.substr(at + 1);
    name.erase(at);
  }
  // A name of suffixes alone means the menu: "@German" shows the German main menu.
  request.screen = name.empty() ? "menu" : name;
  return request;
}

std::string Upper(const std::string& word) { return StringExtensions::ToUpperLocalized(word); }

// The first five-letter level's answer and other words of the ladder to guess wrong with.
std::vector<std::string> Ladder() {
  // Reads the language selected at the moment of the call, so the scripts call it only after
  // ToMenu.
  return LevelsManager::Instance->GetLevelsOfLanguage(PrefsManager::GetSelectedLanguage(), 5);
}

// The language is part of the object's path, so it must be spelled as the button is named:
// "Turkish" taps "LanguageSelection/Buttons/Turkish".
void ToMenu(PlayerActions& player, const Request& request) {
  player.Tap("LanguageSelection/Buttons/" + request.language);
}

// From the main menu to the first five-letter level, with its how-to-play card closed.
void OpenLevel(PlayerActions& player, const Request& request) {
  player.Tap("MainMenu/SingleplayerButton");
  player.Tap("LevelMenu/Button_5");
  // Lets 36 frames pass between opening the level and closing its card.
  player.Wait(0.6);
  player.Tap("HelpPanel/" + request.language + " Card Container/Card/CloseButton");
}

void ToLevel(PlayerActions& player, const Request& request) {
  ToMenu(player, request);
  OpenLevel(player, request);
}

// Entry 1 is the answer, so the wrong guesses start at entry 2: a count of 3 plays entries 2, 3
// and 4. A ladder with fewer than 2 + count entries makes at() throw std::out_of_range.
void PlayWrongGuesses(PlayerActions& player, int count) {
  const auto ladder = Ladder();
  for (int i = 0; i < count; ++i) player.Guess(Upper(ladder.at(2 + i)));
}

// A first guess of the ladder's first level that shows a letter in its place, and a word of the
// ladder that then breaks hard mode by leaving that letter out of it.
struct HardModeBreak {
  std::string hint;
  std::string breach;
};

// Tries the pairs in ladder order and returns the first that fits. The same ladder therefore gives
// the same pair each time, which lets the hard-mode script take the hint from one call and its
// moment take the breach from another.
HardModeBreak FindHardModeBreak() {
  const auto ladder = Ladder();
  const std::string& answer = ladder.at(1);
  // Starting at 2 keeps the answer out of the search, as guessing it would win the level instead
  // of giving a hint.
  for (size_t first = 2; first < ladder.size(); ++first) {
    const auto marks = MarkGuess(ladder[first], answer);
    // Passes over words that get no marks, and words without a letter in its place, since those
    // leave the rule nothing to hold the next guess to.
    if (!marks || std::find(marks->begin(), marks->end(), Mark::Correct) == marks->end()) continue;
    // Builds the result of the first guess by hand, so the rule can be asked without playing the
    // word.
    const WordSubmitResult shown(*marks, ladder[first], true, false);
    for (size_t other = 2; other < ladder.size(); ++other) {
      const auto breach = HardModeRule::Check(ladder[other], {shown});
      // Other kinds of breach do not count, because the screen is to show the message about a
      // letter that must stay in its place.
      if (breach && breach->kind == HardModeBreach::Kind::LetterOutOfPlace) return {ladder[first], ladder[other]};
    }
  }
  // Stops the script when no pair fits, rather than letting it draw a level without the message.
  throw std::runtime_error("no word of the ladder breaks hard mode");
}

// A screen reached from the main menu of the chosen language.
std::function<void(PlayerActions&, const Request&)> WithMenu(void (*show)(PlayerActions&)) {
  // Captures the function pointer by value, because the returned function is kept in the table
  // long after this call has ended.
  return [show](PlayerActions& player, const Request& request) {
    ToMenu(player, request);
    show(player);
  };
}

// How a screen is reached. A screen whose sight passes by itself (a message that goes after a
// second) plays its moment after the settling, just before the drawing.
struct Screen {
  // Takes the callable's own type so that a lambda or a function turns into a Screen in one step.
  // With a std::function parameter the table's entries would need two user-defined conversions in
  // a row, which C++ does not chain implicitly.
  template <typename Play>
  Screen(Play play) : play(std::move(play)) {}  // NOLINT: a plain screen is its way there
  template <typename Play, typename Moment>
  Screen(Play play, Moment moment) : play(std::move(play)), moment(std::move(moment)) {}

  std::function<void(PlayerActions&, const Request&)> play;
  // Empty for a screen that stays in sight by itself; Show tests it before the call.
  std::function<void(PlayerActions&)> moment;
};

// How long a passing moment is given to come into sight: the message's appear clip.
constexpr double kMomentSeconds = 0.3;

// The table is built on the first call and lives until the program ends, so references into it
// stay valid. The map sorts the screens by name, and of two entries with the same name only one
// would remain.
const std::map<std::string, Screen>& Screens() {
  static const std::map<std::string, Screen> screens = {
      {"language", [](PlayerActions&, const Request&) {}},
      {"menu", ToMenu},
      {"levels",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         player.Tap("MainMenu/SingleplayerButton");
       }},
      {"help",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         player.Tap("MainMenu/SingleplayerButton");
         player.Tap("LevelMenu/Button_5");
       }},
      {"game",
       [](PlayerActions& player, const Request& request) {
         ToLevel(player, request);
         PlayWrongGuesses(player, 3);
         // Entry 8 lies beyond the three guessed words, entries 2 to 4. Its first two letters
         // leave a row half typed, and splitting by letter keeps a letter of several bytes whole.
         const auto letters = Utf16Letters(Upper(Ladder().at(8)));
         player.Type(letters.at(0) + letters.at(1));
       }},
      {"hard-mode",
       {[](PlayerActions& player, const Request& request) {
          ToMenu(player, request);
          // Hard mode is switched on from the menu's settings before the level opens, so the hint
          // is already guessed under it.
          player.Tap("MainMenu/SettingsButton");
          player.Tap("SettingsPanel/Card/HardMode/Switch");
          player.Tap("SettingsPanel/Card/CloseButton");
          OpenLevel(player, request);
          player.Guess(Upper(FindHardModeBreak().hint));
        },
        [](PlayerActions& player) {
          // Typed here and not in the script, where the default settling of 2 s would outlast a
          // message that goes after one second.
          player.Type(Upper(FindHardModeBreak().breach));
          // Guess would not do here: it waits 1.2 s for the reveal, longer than the message stays.
          player.PressEnter();
          player.Wait(kMomentSeconds);
        }}},
      {"keyboard",
       [](PlayerActions& player, const Request& request) {
         ToLevel(player, request);
         PlayWrongGuesses(player, 2);
       }},
      {"won",
       [](PlayerActions& player, const Request& request) {
         ToLevel(player, request);
         PlayWrongGuesses(player, 2);
         // Entry 1 is the level's answer, so the third row wins.
         player.Guess(Upper(Ladder().at(1)));
       }},
      {"daily",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowReadyCard(player);
       }},
      {"daily-offline",
       [](PlayerActions& player, const Request& request) { DailyScreens::ShowOfflineCard(player, request.language); }},
      {"daily-won",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         // The last argument picks the won day; "daily-lost" is the same script with false.
         DailyScreens::ShowResult(player, request.language, true);
       }},
      {"daily-lost",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowResult(player, request.language, false);
       }},
      {"notification",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowNotificationRequest(player, request.language);
       }},
      {"settings",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         player.Tap("MainMenu/SettingsButton");
       }},
      {"language-change",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         player.Tap("MainMenu/SettingsButton");
         player.Tap("SettingsPanel/Card/Language/LanguageButton");
       }},
      {"connection-error",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         // Builds the pop-up directly through its manager, so no request has to fail first.
         FullscreenPopUpManager::Instance->Build()
             .SetIcon(FullscreenPopUpManager::IconType::WifiOff)
             .SetText(LocalizationManager::GetLocalizedText(TranslatedStatement::ConnectionError))
             .SetOkButton()
             .Show();
         player.Wait(0.1);
       }},
      {"rate-us",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         RateUsPanelManager::Instance->OpenPanel();
       }},
      {"review",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         RateUsPanelManager::Instance->OpenPanel();
         // The star comes before the rate button, and the review is typed only after both.
         player.Tap("RateUsPanel/Card/RatingStep/Star_3");
         player.Tap("RateUsPanel/Card/RatingStep/RateButton");
         // A review in the player's language, with a letter of its own in each.
         static const std::map<std::string, std::string> reviews = {{"English", "More words"},
                                                                    {"Turkish", "Daha çok kelime"},
                                                                    {"German", "Mehr Wörter"},
                                                                    {"Spanish", "Más palabras"}};
         // Each language a request may name needs a review in this map, as at() throws
         // std::out_of_range for a missing one. The text is typed without Enter.
         player.Type(reviews.at(request.language));
       }},
      {"daily-countdown",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowCountdownCard(player, request.language);
       }},
      {"calendar",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowCalendar(player);
       }},
      {"archive",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowArchive(player, request.language);
       }},
      {"stats",
       [](PlayerActions& player, const Request& request) {
         ToMenu(player, request);
         DailyScreens::ShowStatistics(player);
       }},
      {"lobby", WithMenu(MatchScreens::ShowLobby)},
      {"avatar-editor", WithMenu(MatchScreens::ShowAvatarEditor)},
      {"my-stats", WithMenu(MatchScreens::ShowMyStats)},
      {"nickname", WithMenu(MatchScreens::ShowNicknameBox)},
      {"quick-match", WithMenu(MatchScreens::ShowQuickMatchSearch)},
      {"room-create", WithMenu(MatchScreens::ShowCreatedRoom)},
      {"room-join", WithMenu(MatchScreens::ShowRoomSearch)},
      {"room-not-found", WithMenu(MatchScreens::ShowRoomNotFound)},
      {"nickname-refused", WithMenu(MatchScreens::ShowNicknameRefused)},
      {"refusal", WithMenu(MatchScreens::ShowUnknownRefusal)},
      {"match-opening", WithMenu(MatchScreens::ShowMatchOpening)},
      {"match", WithMenu(MatchScreens::ShowMatch)},
      {"match-leave", WithMenu(MatchScreens::ShowLeaveQuestion)},
      {"opponent-left", WithMenu(MatchScreens::ShowOpponentLeft)},
      {"match-won", WithMenu(MatchScreens::ShowMatchWon)},
      {"match-lost", WithMenu(MatchScreens::ShowMatchLost)},
      {"rematch", WithMenu(MatchScreens::ShowRematchOffer)},
      {"match-draw", WithMenu(MatchScreens::ShowMatchDraw)},
      {"lost",
       [](PlayerActions& player, const Request& request) {
         ToLevel(player, request);
         // Six wrong guesses use entries 2 to 7 of the ladder.
         PlayWrongGuesses(player, 6);
       }},
  };
  return screens;
}

}  // namespace

// Reads the names from the table, so a new entry appears here and in the usage text without
// further work.
std::vector<std::string> ScreenshotScreens::Names() {
  std::vector<std::string> names;
  for (const auto& [name, show] : Screens()) names.push_back(name);
  return names;
}

// The notes behind the names are fixed text: a new language or a new screen that needs the service
// has to be added to them by hand.
std::string ScreenshotScreens::Usage() {
  std::string text = "screens for --screen:";
  for (const std::string& name : Names()) text += " " + name;
  return text +
         "  (add @Turkish, @German, @Spanish for a language, :night for the night theme,\n"
         "  :contrast for the high-contrast marks; daily, daily-countdown, stats, archive and the daily result\n"
         "  screens fetch the day's word from the game service; lobby, nickname, nickname-refused,\n"
         "  refusal, avatar-editor, my-stats, quick-match, room-create, room-join, room-not-found,\n"
         "  rematch and the match screens play against it,\n"
         "  match-draw until its match time is up)\n";
}

// Exceptions thrown by a script, such as one for a ladder that is too short, pass on to the
// caller; false stands for an unknown name alone.
bool ScreenshotScreens::Show(Engine& engine, const std::string& name, double settleSeconds) {
  const Request request = Parse(name);
  // The lookup comes before the first frame, so an unknown name leaves the engine as it was.
  const auto screen = Screens().find(request.screen);
  if (screen == Screens().end()) {
    std::cerr << "glimbo: unknown screen \"" << request.screen << "\"\n" << Usage();
    return false;
  }
  PlayerActions player(engine);
  // Runs 30 frames of the start before the theme is touched and the first object is tapped.
  player.Wait(0.5);
  // This switches the theme rather than setting one, so it relies on a fresh game starting in the
  // day theme.
  if (request.night) ThemeManager::Instance->SwitchTheme();
  if (request.highContrastMarks) ThemeManager::Instance->SetHighContrastMarks(true);
  screen->second.play(player, request);
  player.Wait(settleSeconds);
  // Calling an empty std::function would throw std::bad_function_call, hence the test.
  if (screen->second.moment) screen->second.moment(player);
  // One frame of no time before the drawing: the answers to requests of the last frame are in.
  engine.Step(0);
  return true;
}

}  // namespace glimbo
