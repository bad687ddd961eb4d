#include "client/web/WebGame.h"

#include "client/analytics/AnalyticsUriHelper.h"
#include "client/presentation/ThemeManager.h"
#include "client/scene/GameScene.h"
#include "client/service/RequestUriHelper.h"
#include "client/web/PageLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformAnalytics.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/ShareSheet.h"
#include "engine/platform/web/WebNotificationPresenter.h"

namespace glimbo {

WebGame::WebGame(const Options& options) {
  RequestUriHelper::BASE_URL = RequestUriHelper::ChooseBaseUrl(options.serviceUrl);
  BorvikAnalytics::Core::AnalyticsUriHelper::SetBaseUrl(
      BorvikAnalytics::Core::AnalyticsUriHelper::ChooseBaseUrl(options.analyticsUrl));
  Resources::SetRoot(options.contentDir);
  // No log file: the page's console has the log, and the storage is kept for the game.
  data_ = std::make_unique<DataFolder>();
  settings_ = std::make_unique<SettingsStore>(data_->PathOf(SettingsStore::kFileName));
  audio_ = std::make_unique<AudioPlayer>();
  http_ = std::make_unique<HttpClient>();
  notifications_ = std::make_unique<LocalNotifications>(
      *data_, std::make_unique<WebNotificationPresenter>(options.contentDir / "pictures"));
  share_ = std::make_unique<ShareSheet>();
  analytics_ = std::make_unique<PlatformAnalytics>(*data_);
  Platform::Install(
      {settings_.get(), data_.get(), audio_.get(), http_.get(), notifications_.get(), share_.get(), analytics_.get()});

  engine_ = std::make_unique<Engine>();
  engine_->AddFrameJob([this] { http_->Pump(); });
  engine_->AddFrameJob([this] { share_->Pump(); });
  engine_->AddFrameJob([this] { analytics_->Pump(); });
  engine_->AddFrameJob([this] { notifications_->Pump(engine_->GetClock().WallNow()); });
  GameScene::Build(engine_->Root(), options.contentDir);
  engine_->Start();
  loop_ = std::make_unique<PageLoop>(*engine_);
}

WebGame::~WebGame() {
  loop_.reset();
  engine_.reset();
  Platform::Uninstall();
}

void WebGame::Start() {
  // Until the page has its painter, a frame is the theme's background, the letterbox's colour.
  loop_->Start([](const std::optional<Rect>&, const Rect&, double) {
    ClearPageCanvas(ThemeManager::Instance->GetColor("background"));
  });
}

}  // namespace glimbo
