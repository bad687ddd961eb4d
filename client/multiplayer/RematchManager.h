#pragma once
// The offer to play a room match again, on the result of a room match. "Play again" offers it;
// while the offer is open the game service is asked every second where it stands, and the
// line over the buttons says so: waiting for the opponent, the opponent wants to play again,
// the opponent has left, or the offer has ended (30 s after the first press). When both have
// pressed, the new match of the room's language starts at once. Leaving the result tells the
// service once, so the opponent sees that the offer is over.
#include <optional>
#include <string>
#include <vector>

#include "client/service/RequestCallback.h"
#include "engine/core/Component.h"

namespace glimbo {

class Button;
class Localization;
class SceneObject;

class RematchManager : public Component, public RequestCallback::RematchCallback {
 public:
  // The button and the line that says where the offer stands, shown after a room match only;
  // designer-set.
  Button* playAgainButton = nullptr;
  Localization* statusText = nullptr;
  // What shows while there is an offer: the button, the line.
  std::vector<SceneObject*> parts;
  // Seconds between two questions to the service.
  float pollInterval = 1;

  // A room match ended: the offer opens for it (once: the panel opened again for the same
  // match keeps it as it stands).
  void Begin(const std::string& gid, const std::string& language, const std::string& opponentNickname);
  // No offer: the result of a quick match, of a game alone.
  void Hide();
  void PlayAgainClicked();
  // The player leaves the result without a rematch.
  void Leave();
  // Whether the offer is open: no rematch has started and none has ended.
  bool IsOpen() const { return gid_.has_value() && !over_; }

  void RematchSucceed(const ResponseData::RematchResponseData& data) override;
  void RematchFailed(const std::string& error) override;

 protected:
  void Update() override;

 private:
  void ShowStatus(const std::string& state);

  std::optional<std::string> gid_;
  std::string language_;
  std::string opponent_;
  bool offered_ = false;
  bool over_ = true;
  double lastPoll_ = 0;
};

}  // namespace glimbo
