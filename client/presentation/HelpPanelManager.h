#pragma once
// The help panel: one card of rules per language, opened by the player or by itself before
// the very first game. Its children are named "<Language> Card Container".
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class HelpPanelManager : public Component {
 public:
  static inline HelpPanelManager* Instance = nullptr;

  void CheckHelpPopUp();
  void OpenHelpPanel(const std::optional<std::string>& lang = std::nullopt);
  void CloseHelpPanel();
};

}  // namespace glimbo
