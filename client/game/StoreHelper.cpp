/*
 * Joins the static base address and the package name into the store link; both methods read
 * ApplicationConstants::Instance, which must be set before either is called.
 */
#include "client/game/StoreHelper.h"

#include "client/game/ApplicationConstants.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/ShareSheet.h"

namespace glimbo {

std::string StoreHelper::GetStoreUrl() {
  return storePageAddress + "?id=" + ApplicationConstants::Instance->packageName;
}

void StoreHelper::GoToStorePage() {
  Log::Info("Opening the store page of " + ApplicationConstants::Instance->packageName);
  Platform::Share().OpenAddress(GetStoreUrl());
}

}  // namespace glimbo
