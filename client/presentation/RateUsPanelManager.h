#pragma once
// Asks for a rating at chosen app starts: stars first; a high rating goes to the store page,
// a lower one to a short review step. After one rating it never asks again.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Image;
class InputField;
class SceneObject;

class RateUsPanelManager : public Component {
 public:
  static inline RateUsPanelManager* Instance = nullptr;

  Button* rateButton = nullptr;
  InputField* reviewInput = nullptr;
  std::vector<Image*> starImages;
  std::vector<SceneObject*> reviewActiveObjects;
  std::vector<SceneObject*> reviewDeactivateObjects;
  std::vector<int> popUpSessions;
  int goToStoreIfStarRatingGreaterThan = 3;
  std::string starInactiveSprite;
  std::string starActiveSprite;
  Color starInactiveColor;
  Color starActiveColor;
  int selectedStarRating = 0;

  void CheckPanel();
  void OpenPanel();
  void StarClicked(int starRating);
  void RateClicked();
  void SendClicked();
  void CloseClicked();

 private:
  void ShowReviewStep(bool review);
};

}  // namespace glimbo
