#pragma once
// The badge picture of each language, shown on the main menu's language button and on the
// statistics panel.
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace glimbo {

class LanguageReferences : public Component {
 public:
  static inline LanguageReferences* Instance = nullptr;

  // Resource paths of the pictures, designer-set.
  std::string turkishShadowedSprite;
  std::string englishShadowedSprite;
  std::string germanShadowedSprite;
  std::string spanishShadowedSprite;

  ~LanguageReferences() override;

  // The picture of that language; none for any other name.
  std::optional<std::string> GetLanguageShadowedSprite(const std::string& language) const;
};

}  // namespace glimbo
