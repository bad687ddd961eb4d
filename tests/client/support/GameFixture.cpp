#include "tests/client/support/GameFixture.h"

#include <unistd.h>

#include <atomic>

#include "client/app/ScreenshotScreens.h"
#include "client/service/RequestUriHelper.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace glimbo::testing {
namespace {
std::filesystem::path FreshFolder() {
  static std::atomic<int> counter{0};
  return std::filesystem::temp_directory_path() /
         ("glimbo-game-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
}
}  // namespace

GameFixture::GameFixture() : folder_(FreshFolder()) { std::filesystem::remove_all(folder_); }

GameFixture::~GameFixture() {
  player_.reset();
  host_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void GameFixture::StartGame() {
  player_.reset();
  host_.reset();
  GameHost::Options options;
  options.dataDir = folder_;
  options.contentDir = GLIMBO_CONTENT_DIR;
  options.fakeClock = true;
  options.headless = true;
  options.wallClockStart = wallClock;
  if (asScreenshot) ScreenshotScreens::Prepare(options);
  RequestUriHelper::BASE_URL = serviceUrl;
  host_ = std::make_unique<GameHost>(options);
  player_ = std::make_unique<PlayerActions>(*host_);
}

void GameFixture::StartWithLanguage(const std::string& language) {
  StartGame();
  player_->Wait(0.1);
  ASSERT_TRUE(player_->Tap("LanguageSelection/Buttons/" + language));
}

std::string GameFixture::LabelAt(const std::string& path) {
  SceneObject* object = host_->GetEngine().Root().Find(path);
  EXPECT_NE(object, nullptr) << path;
  if (object == nullptr) return {};
  const Text* text = object->GetComponent<Text>();
  EXPECT_NE(text, nullptr) << path;
  return text ? text->text() : std::string();
}

bool GameFixture::IsShown(const std::string& path) {
  SceneObject* object = host_->GetEngine().Root().Find(path);
  EXPECT_NE(object, nullptr) << path;
  return object != nullptr && object->IsShownInHierarchy();
}

}  // namespace glimbo::testing
