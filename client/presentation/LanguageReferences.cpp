/*
 * Looks up a language's shadowed sprite by comparing its name with the LocalizationManager
 * constants.
 */
#include "client/presentation/LanguageReferences.h"

#include "client/presentation/LocalizationManager.h"

namespace glimbo {

LanguageReferences::~LanguageReferences() {
  // Destroying a component that is not the current Instance must not clear the pointer.
  if (Instance == this) Instance = nullptr;
}

std::optional<std::string> LanguageReferences::GetLanguageShadowedSprite(const std::string& language) const {
  if (language == LocalizationManager::Turkish) return turkishShadowedSprite;
  if (language == LocalizationManager::English) return englishShadowedSprite;
  if (language == LocalizationManager::German) return germanShadowedSprite;
  if (language == LocalizationManager::Spanish) return spanishShadowedSprite;
  // An unknown name yields no value, so callers have to check before using the result.
  return std::nullopt;
}

}  // namespace glimbo
