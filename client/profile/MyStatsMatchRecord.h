#pragma once
// One row of the match history: both nicknames, the result and when the match was played,
// on a background by result. An empty row shows only its faded background.
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class Image;
class SceneObject;
class Text;

class MyStatsMatchRecord : public Component {
 public:
  float emptyBackgroundAlpha = 0.5f;
  std::string winBackgroundSprite;
  std::string lossBackgroundSprite;
  std::string tieBackgroundSprite;
  std::string emptyBackgroundSprite;
  SceneObject* content = nullptr;
  Image* backgroundImage = nullptr;
  Text* localPlayerNameText = nullptr;
  Text* opponentNameText = nullptr;
  Text* resultText = nullptr;
  Text* dateTimeText = nullptr;

  // `result` is 1 for a win, 0 for a tie and -1 for a loss.
  void BindData(int result, const std::string& localPlayerName, const std::string& opponentName,
                const std::string& datetime);
  void Clear();

 private:
  // The background of a result code; none (and a log line) for an unknown code.
  std::string BackgroundOf(int result) const;
};

}  // namespace glimbo
