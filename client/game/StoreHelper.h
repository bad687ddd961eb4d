#pragma once
// The address of the game's page in the platform store, and opening it.
#include <string>

namespace glimbo {

class StoreHelper {
 public:
  // The store's app-details page (a setting) with the app's identifier as its id parameter.
  static std::string GetStoreUrl();
  static void GoToStorePage();

  static inline std::string storePageAddress = "https://play.google.com/store/apps/details";
};

}  // namespace glimbo
