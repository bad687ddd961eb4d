/*
 * Keeps the interface's statements in one macro table, from which the enum below is generated, and
 * declares the lookups between a statement and its name. A row gives both the number used in code
 * and the name used as the key in the text file, so renaming a member here means renaming its key
 * there too. The table takes the macro to apply as its argument, so the same rows can be expanded
 * into other forms without a second list to keep in step. The lookup from a name gives an empty
 * optional when no statement has it.
 */
#pragma once
// The key of every text the interface shows. The values group the texts by screen and are
// stable: the month texts are found by arithmetic (9200 + month), so never renumber them.
// The texts themselves, in every language, are in content/localization/statements.json,
// keyed by the member names below.
#include <optional>
#include <string_view>
#include <vector>

// Every statement as X(member, value), in the order of the statement table.
#define GLIMBO_TRANSLATED_STATEMENTS(X)       \
  X(Taslak, 0)                                \
  X(DailyChallenge, 1)                        \
  X(PlayUppercase, 2)                         \
  X(UntilNewChallengeLowercase, 3)            \
  X(LoadingDailyChallenge, 4)                 \
  X(DailyOfDay_X, 5)                          \
  X(Multiplayer, 10)                          \
  X(SinglePlayer, 11)                         \
  X(Level_X, 12)                              \
  X(NewLevelsVerySoon, 13)                    \
  X(ContinueUppercase, 14)                    \
  X(Daily_NewLine_Challenge, 100)             \
  X(Level_X_Uppercase, 101)                   \
  X(WordNotFound, 200)                        \
  X(Daily_Challenge_NewLine_Completed, 300)   \
  X(Daily_Challenge_NewLine_Failed, 301)      \
  X(Level_X_NewLine_Completed, 302)           \
  X(Level_X_NewLine_Failed, 303)              \
  X(AnswerIs_X, 305)                          \
  X(X_WonTheGame_NewLine_ReasonX, 310)        \
  X(Draw_NewLine_ReasonX, 311)                \
  X(YouWon_NewLine_ReasonX, 312)              \
  X(YouLost_NewLine_ReasonX, 313)             \
  X(ReasonFoundAnswer, 400)                   \
  X(ReasonOpponentIsOutOfGuess, 401)          \
  X(ReasonOpponentIsDisconnected, 402)        \
  X(ReasonTimeIsUp, 403)                      \
  X(ReasonYouFoundAnswer, 405)                \
  X(ReasonOpponentFoundAnswer, 406)           \
  X(ReasonYouAreOutOfGuess, 407)              \
  X(ReasonYouAreDisconnected, 408)            \
  X(ReasonOpponentLeft, 409)                  \
  X(WelcomeUppercase, 500)                    \
  X(QuickMatchUppercase, 501)                 \
  X(CreateRoomUppercase, 502)                 \
  X(JoinRoomUppercase, 503)                   \
  X(MainMenuUppercase, 504)                   \
  X(MyStatsUppercase, 505)                    \
  X(TypeYourNickname, 510)                    \
  X(EnterNicknameHelperText, 511)             \
  X(CloseUppercase, 512)                      \
  X(OkUppercase, 513)                         \
  X(UpdateUppercase, 514)                     \
  X(ConnectionError, 520)                     \
  X(ErrorPleaseEnterNickname, 521)            \
  X(ErrorNicknameMustHaveMoreCharacters, 522) \
  X(ErrorNicknameMustHaveLessCharacters, 523) \
  X(ErrorNicknameInvalid, 524)                \
  X(ErrorNicknameReserved, 525)               \
  X(SearchingOpponent, 530)                   \
  X(WaitingForOpponent, 531)                  \
  X(YourRoomCodeIs, 532)                      \
  X(ShareThisCodeWithYourFriend, 533)         \
  X(RoomCodeHelperText, 534)                  \
  X(SearchUppercase, 535)                     \
  X(StopUppercase, 536)                       \
  X(SearchingRoomWithCode, 537)               \
  X(JoinNoRoomFound, 538)                     \
  X(JoinNoRoomWithCode, 539)                  \
  X(MatchLanguage, 540)                       \
  X(GameVersionIsOld, 550)                    \
  X(ServerIsInMaintenance, 551)               \
  X(OnlinePlayIsUnavailable, 552)             \
  X(LeaveMatchQuestion, 553)                  \
  X(LeaveUppercase, 554)                      \
  X(QuitGameQuestion, 555)                    \
  X(QuitUppercase, 556)                       \
  X(RateUsHeaderText, 600)                    \
  X(RateUsLikeThisGame_PleaseRateUs, 601)     \
  X(RateUsCloseUppercase, 602)                \
  X(RateUsRateUppercase, 603)                 \
  X(RateUsReviewHowCanWeImprove, 605)         \
  X(RateUsReviewSendUppercase, 606)           \
  X(ShareTheAppText, 700)                     \
  X(ShareDaily_X_Score_X, 701)                \
  X(ShareLevel_X_Letters_X_Score_X, 702)      \
  X(ShareMatch_Score_X, 703)                  \
  X(StatsStatisticsUppercase, 800)            \
  X(StatsTotalPlayedUppercase, 801)           \
  X(StatsWinPercentageUppercase, 802)         \
  X(StatsCurrentStreakUppercase, 803)         \
  X(StatsMaxStreakUppercase, 804)             \
  X(StatsHardModeGames_X, 805)                \
  X(StatsDistributionUppercase, 810)          \
  X(NotifDailyChallengeTitle, 900)            \
  X(NotifDailyChallengeText, 901)             \
  X(NotifInactivityTitle, 903)                \
  X(NotifInactivityText, 904)                 \
  X(NotificationPanelHeader, 910)             \
  X(NotificationPanelText, 911)               \
  X(SingleplayerHeaderUppercase, 1100)        \
  X(SingleplayerButtonUppercase, 1110)        \
  X(SingleplayerButtonSliderText, 1111)       \
  X(SingleplayerButtonLockedText, 1112)       \
  X(SingleplayerButtonNotAvailableText, 1113) \
  X(AvatarConfigHair, 1201)                   \
  X(AvatarConfigaFace, 1202)                  \
  X(AvatarConfigBody, 1203)                   \
  X(AvatarConfigCloth, 1204)                  \
  X(AvatarConfigBackground, 1205)             \
  X(AvatarConfigApply, 1210)                  \
  X(AvatarConfigSomethingWentWrong, 1220)     \
  X(VersusStatsHeader, 1301)                  \
  X(VersusStatsWinUppercase, 1302)            \
  X(VersusStatsTieUppercase, 1303)            \
  X(VersusStatsLossUppercase, 1304)           \
  X(MultiStatsHeader, 1401)                   \
  X(MultiStatsWins, 1402)                     \
  X(MultiStatsLosses, 1403)                   \
  X(MultiStatsDraw, 1404)                     \
  X(MultiStatsGamesInTotal, 1405)             \
  X(MultiStatsHistoryHeader, 1406)            \
  X(MultiStatsMatchWin, 1407)                 \
  X(MultiStatsMatchTie, 1408)                 \
  X(MultiStatsMatchLoss, 1409)                \
  X(MultiStatsHistoryDescription, 1410)       \
  X(RematchPlayAgain, 1411)                   \
  X(RematchWaitingFor_X, 1412)                \
  X(Rematch_X_WantsToPlayAgain, 1413)         \
  X(Rematch_X_HasLeft, 1414)                  \
  X(RematchOfferEnded, 1415)                  \
  X(DailyCalendarNotRecordedBeforeText, 1501) \
  X(DailyCalendarArchiveHint, 1502)           \
  X(SettingsHeaderUppercase, 1601)            \
  X(SettingsSound, 1602)                      \
  X(SettingsNightTheme, 1603)                 \
  X(SettingsHighContrastMarks, 1604)          \
  X(SettingsHighContrastMarksHint, 1605)      \
  X(SettingsLanguage, 1606)                   \
  X(SettingsHardMode, 1607)                   \
  X(SettingsHardModeHint, 1608)               \
  X(SettingsHardModeLocked, 1609)             \
  X(NotEnoughLetters, 1610)                   \
  X(CopiedToClipboard, 1611)                  \
  X(HardMode_X_LetterMustBe_X, 1612)          \
  X(HardModeGuessMustContain_X, 1613)         \
  X(HardModeUppercase, 1614)                  \
  X(DayOfTheWeekInitial1, 9001)               \
  X(DayOfTheWeekInitial2, 9002)               \
  X(DayOfTheWeekInitial3, 9003)               \
  X(DayOfTheWeekInitial4, 9004)               \
  X(DayOfTheWeekInitial5, 9005)               \
  X(DayOfTheWeekInitial6, 9006)               \
  X(DayOfTheWeekInitial7, 9007)               \
  X(Ordinal1, 9101)                           \
  X(Ordinal2, 9102)                           \
  X(Ordinal3, 9103)                           \
  X(Ordinal4, 9104)                           \
  X(Ordinal5, 9105)                           \
  X(Ordinal6, 9106)                           \
  X(Ordinal7, 9107)                           \
  X(MonthUppercase1, 9201)                    \
  X(MonthUppercase2, 9202)                    \
  X(MonthUppercase3, 9203)                    \
  X(MonthUppercase4, 9204)                    \
  X(MonthUppercase5, 9205)                    \
  X(MonthUppercase6, 9206)                    \
  X(MonthUppercase7, 9207)                    \
  X(MonthUppercase8, 9208)                    \
  X(MonthUppercase9, 9209)                    \
  X(MonthUppercase10, 9210)                   \
  X(MonthUppercase11, 9211)                   \
  X(MonthUppercase12, 9212)

namespace glimbo {

// The values have gaps, so they are not positions in the table: 5 is followed by 10, and 303 by
// 305. Walk AllTranslatedStatements instead of counting from one value to the next, since a number
// in a gap can be cast to this type but names no statement. Arithmetic holds only inside an
// unbroken run counted from 1: month 3 is 9200 + 3 = 9203, MonthUppercase3, while month 0 would
// give 9200, which is no member. The weekday initials (9001 to 9007) and the ordinals (9101 to
// 9107) are laid out the same way. A value-initialized statement is 0, which is Taslak.
enum class TranslatedStatement : int {
// Turns one table row into one enumerator: X(Level_X, 12) becomes "Level_X = 12,". The comma comes
// from here because the rows have none between them, and the one left after the last row is
// allowed in an enum. The member is pasted in as code, so its name must be a valid C++ identifier.
// A repeated name does not compile, but a repeated value does, and would make two statements
// equal, so check that a new number is free. The macro is undefined right after its use, as macros
// ignore the namespace and would otherwise reach every file that includes this header.
#define GLIMBO_STATEMENT_MEMBER(member, value) member = value,
  // Expands the whole table at this point. Since each row carries its own number, a row put in the
  // middle changes no other member's value, only the table order. The table is one long macro:
  // each line but the last must end in a backslash, and a row added after MonthUppercase12 needs
  // one put on that line first. A // comment between rows would swallow the rows after it, because
  // the lines are joined before comments are removed.
  GLIMBO_TRANSLATED_STATEMENTS(GLIMBO_STATEMENT_MEMBER)
#undef GLIMBO_STATEMENT_MEMBER
};

// Every statement, in table order.
const std::vector<TranslatedStatement>& AllTranslatedStatements();
// The member name ("Level_X"), the statement's key in the text table.
std::string_view TranslatedStatementName(TranslatedStatement statement);
// The statement of a member name, or none.
std::optional<TranslatedStatement> TranslatedStatementFromName(std::string_view name);

}  // namespace glimbo
