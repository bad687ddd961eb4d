#pragma once
// The daily challenge statistics of the selected language: games played, win rate, streaks,
// and one bar per guess count, the most frequent count's bar full and the others scaled to it.
// Once today's challenge is won, the bar of the guess that won it stands out in the colour of
// a right letter. Under the bars, how many of the games were played in hard mode, once any was.
#include <vector>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
class Text;

class StatsPanelManager : public Component {
 public:
  static inline StatsPanelManager* Instance = nullptr;

  Image* languageImage = nullptr;
  Text* totalPlayedStatsText = nullptr;
  Text* winPercentageStatsText = nullptr;
  Text* currentStreakStatsText = nullptr;
  Text* maxStreakStatsText = nullptr;
  // Under each figure's value (the four above, in that order) the rest of its statement: the
  // value stands large on the first line, the caption small below it.
  std::vector<Text*> figureCaptionTexts;
  // One bar per guess count, as long as its count is against the largest one; a zero count
  // keeps a sliver of minBarWidth (room for its "0") in the theme's empty-bar colour.
  // Each count's label is on its bar.
  std::vector<Image*> guessFillImages;
  float minBarWidth = 28;
  std::vector<Text*> guessCountTexts;
  Text* hardModeGamesText = nullptr;

  void OpenPanel();
  void ClosePanel();
  void UpdatePanel();
};

}  // namespace glimbo
