#include "client/web/WebGame.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "client/analytics/AnalyticsUriHelper.h"
#include "client/presentation/ThemeManager.h"
#include "client/scene/GameScene.h"
#include "client/screens/ScreenshotScreens.h"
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
#include "engine/platform/web/WaitForEveryAnswer.h"
#include "engine/platform/web/WebNotificationPresenter.h"
#include "engine/platform/web/WebStorage.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/canvas/CanvasPictures.h"

extern "C" {
// client/web/Page.js: the chosen screen is drawn with all its pictures.
void glimbo_page_screen_ready();
}

namespace glimbo {
namespace {

// The analytics stand-in's events file shares the page's storage with the player's games and
// settings: it keeps the newest events that fit in this much.
constexpr std::size_t kAnalyticsFileBytes = 256 * 1024;

std::optional<double> SecondsUntilNextNotification(const LocalNotifications& notifications,
                                                   std::chrono::system_clock::time_point now) {
  std::optional<double> next;
  for (const LocalNotification& notification : notifications.Scheduled()) {
    const double seconds = std::chrono::duration<double>(notification.fireTime - now).count();
    next = next ? std::min(*next, seconds) : seconds;
  }
  return next;
}

}  // namespace

WebGame::WebGame(const Options& options) : screen_(options.screen) {
  if (screen_) {
    WebStorage::KeepInMemoryOnly();
    WaitForEveryAnswer(true);
  }
  RequestUriHelper::BASE_URL = RequestUriHelper::ChooseBaseUrl(options.serviceUrl);
  BorvikAnalytics::Core::AnalyticsUriHelper::SetBaseUrl(
      BorvikAnalytics::Core::AnalyticsUriHelper::ChooseBaseUrl(options.analyticsUrl));
  Resources::SetRoot(options.contentDir);
  // No log file: the page's console has the log, and the storage is kept for the game.
  data_ = std::make_unique<DataFolder>();
  settings_ = std::make_unique<SettingsStore>(data_->PathOf(SettingsStore::kFileName));
  audio_ = std::make_unique<AudioPlayer>(screen_ ? AudioPlayer::Output::Silent : AudioPlayer::Output::Device);
  http_ = std::make_unique<HttpClient>();
  notifications_ = std::make_unique<LocalNotifications>(
      *data_, std::make_unique<WebNotificationPresenter>(options.contentDir / "pictures"));
  share_ = std::make_unique<ShareSheet>();
  analytics_ = std::make_unique<PlatformAnalytics>(*data_, kAnalyticsFileBytes);
  Platform::Install(
      {settings_.get(), data_.get(), audio_.get(), http_.get(), notifications_.get(), share_.get(), analytics_.get()});

  engine_ = std::make_unique<Engine>(screen_ ? std::make_unique<FakeClock>() : nullptr);
  engine_->SetCanQuit(false);
  // The pictures' sizes are the painter's from the scene's first step on.
  renderer_ = std::make_unique<SceneRenderer>();
  engine_->AddFrameJob([this] { http_->Pump(); });
  engine_->AddFrameJob([this] { share_->Pump(); });
  engine_->AddFrameJob([this] { analytics_->Pump(); });
  engine_->AddFrameJob([this] { notifications_->Pump(engine_->GetClock().WallNow()); });
  // An idle page sleeps, but not past what its services wait for: the analytics stand-in's
  // dependency check, which its next pump resolves, and the next notification the game shows
  // itself. Answers, copies and the player's permission answer wake the page on their own.
  engine_->AddWakeSource([this]() -> std::optional<double> {
    if (analytics_->IsWaiting()) return 0.0;
    return SecondsUntilNextNotification(*notifications_, engine_->GetClock().WallNow());
  });
  GameScene::Build(engine_->Root(), options.contentDir);
  engine_->Start();
  FollowTheme();
  loop_ = std::make_unique<PageLoop>(*engine_, screen_ ? PageLoop::Pace::StandingStill : PageLoop::Pace::Playing);
}

WebGame::~WebGame() {
  loop_.reset();
  engine_.reset();
  renderer_.reset();
  Platform::Uninstall();
}

void WebGame::FollowTheme() {
  // The page around the canvas (the letterbox of a wide screen) takes the theme's background.
  const auto apply = [this] { renderer_->SetClearColor(ThemeManager::Instance->GetColor("background")); };
  apply();
  ThemeManager::Instance->themeChanged.push_back(apply);
}

void WebGame::Start() {
  if (screen_ && !ScreenshotScreens::Show(*engine_, *screen_, ScreenshotScreens::kSettleSeconds)) {
    throw std::invalid_argument("no screen \"" + *screen_ + "\"");
  }
  loop_->Start([this](const std::optional<Rect>& area, const Rect& viewportPixels, double scale) {
    // A whole frame repaints the letterbox too; a part of one lies inside the canvas.
    if (!area) ClearPageCanvas(renderer_->clearColor());
    {
      CanvasPainter painter({viewportPixels.x, viewportPixels.y}, scale, area);
      renderer_->Draw(painter, *engine_);
    }
    if (screen_ && !screenToldReady_ && !CanvasPictures::AnyLoading()) {
      screenToldReady_ = true;
      glimbo_page_screen_ready();
    }
  });
}

}  // namespace glimbo
