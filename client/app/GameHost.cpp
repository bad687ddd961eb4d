#include "client/app/GameHost.h"

#include <cstdlib>

#include "client/analytics/Analytics.h"
#include "client/analytics/Example.h"
#include "client/app/DesktopIcon.h"
#include "client/game/ModeManager.h"
#include "client/persistence/DailyStats.h"
#include "client/presentation/ThemeManager.h"
#include "client/scene/GameScene.h"
#include "common/ContentLocation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/LibnotifyPresenter.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformAnalytics.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/UserTimerService.h"
#include "engine/platform/ShareSheet.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

namespace glimbo {

GameHost::GameHost(const Options& options) {
  Resources::SetRoot(options.contentDir);
  data_ = std::make_unique<DataFolder>(options.dataDir);
  Log::SetFile(data_->PathOf("glimbo.log"));
  settings_ = std::make_unique<SettingsStore>(data_->PathOf(SettingsStore::kFileName));
  // A headless game makes no sound: SDL's silent driver spares it the search for a device.
  if (options.headless) setenv("SDL_AUDIODRIVER", "dummy", 0);
  // A host that is headless but not silent still asks for a device and gets SDL's dummy driver,
  // unless SDL_AUDIODRIVER was set beforehand: the 0 given to setenv keeps an existing value.
  audio_ = std::make_unique<AudioPlayer>(options.silent ? AudioPlayer::Output::Silent : AudioPlayer::Output::Device);
  http_ = std::make_unique<HttpClient>();
  // A headless game (a test, a screenshot) sets no timers on the machine it runs on.
  const auto pictures = options.contentDir / "pictures";
  notifications_ =
      std::make_unique<LocalNotifications>(*data_, std::make_unique<LibnotifyPresenter>("Glimbo", pictures),
                                           options.headless ? nullptr : UserTimerService::Find("Glimbo", pictures));
  share_ =
      options.headless ? std::make_unique<ShareSheet>(false, ShareSheet::Programs{}) : std::make_unique<ShareSheet>();
  analytics_ = std::make_unique<PlatformAnalytics>(*data_);
  Platform::Install(
      {settings_.get(), data_.get(), audio_.get(), http_.get(), notifications_.get(), share_.get(), analytics_.get()});

  std::unique_ptr<Clock> clock;
  if (options.fakeClock) {
    auto fake =
        options.wallClockStart ? std::make_unique<FakeClock>(*options.wallClockStart) : std::make_unique<FakeClock>();
    // Borrowed before the move hands ownership to the engine, so it is good for as long as engine_
    // lives; without fakeClock it stays null and wallClockStart is ignored.
    fakeClock_ = fake.get();
    clock = std::move(fake);
  }
  engine_ = std::make_unique<Engine>(std::move(clock));
  renderer_ = std::make_unique<SceneRenderer>();
  InstallFrameJobs(options.waitForAnswers);
  GameScene::Build(engine_->Root(), options.contentDir);
  if (options.analyticsSample) {
    engine_->Root().AddChild("AnalyticsSample").AddComponent<BorvikAnalytics::Example::Example>();
  }
  engine_->Start();
  FollowTheme();
}

GameHost::~GameHost() {
  // The scene's class-wide state describes this game only.
  share_->SetCopiedCallback(nullptr);
  // The scene goes while the services are still installed, so teardown code can reach them.
  // Platform is uninstalled further down, before the members that own the services are destroyed.
  engine_.reset();
  ModeManager::Current = nullptr;
  ModeManager::CurrentResult = GameResult::Win;
  ModeManager::ResultReason = GameResultReason::OutOfTime;
  ModeManager::CorrectAnswer.reset();
  DailyStats::ForgetLoadedRecords();
  BorvikAnalytics::Analytics::Instance.reset();
  Platform::Uninstall();
  Log::SetFile({});
}

void GameHost::InstallFrameJobs(bool waitForAnswers) {
  engine_->AddFrameJob([this, waitForAnswers] {
    if (waitForAnswers) WaitForAnswers();
    http_->Pump();
  });
  engine_->AddFrameJob([this] { share_->Pump(); });
  engine_->AddFrameJob([this] { analytics_->Pump(); });
  engine_->AddFrameJob([this] { notifications_->Pump(engine_->GetClock().WallNow()); });
  // An idle game sleeps, but not past what its services wait for: an answer, a child
  // program's end, a dependency check (looked at as often as an idle game always did), and a
  // scheduled notification's time (shown within a second of it).
  engine_->AddWakeSource([this]() -> std::optional<double> {
    if (http_->InFlightCount() > 0 || share_->IsWaiting() || analytics_->IsWaiting()) return kServiceWaitSeconds;
    return kNotificationCheckSeconds;
  });
}

void GameHost::WaitForAnswers() {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerWaitLimit;
  // An answer handed over by Pump may start another request, which the count then includes, so a
  // chain is followed to its end. At the deadline the wait ends without an error.
  while (http_->InFlightCount() > 0 && std::chrono::steady_clock::now() < deadline) {
    http_->WaitForActivity(std::chrono::milliseconds(20));
    http_->Pump();
  }
}

void GameHost::FollowTheme() {
  // The canvas's surround (the letterbox of a wide window) takes the theme's background.
  const auto apply = [this] { renderer_->SetClearColor(ThemeManager::Instance->GetColor("background")); };
  apply();
  ThemeManager::Instance->themeChanged.push_back(apply);
}

void GameHost::Run(double seconds, double frame) {
  // The slack absorbs rounding in the summed frames: 0.5 seconds at 1/60 takes 30 steps, with no
  // 31st for a sum just short of 0.5. The frame must be above zero.
  for (double t = 0; t < seconds - 1e-9; t += frame) engine_->Step(frame);
}

bool GameHost::RunWindow() {
  try {
    Window window("Glimbo", Engine::kDefaultCanvas);
    window.SetIcon(DesktopIconFile(ShippedContentDir()));
    // The sound device is opened once the player sees the game, on a thread of its own.
    window.Run(*engine_, *renderer_, [this] { audio_->OpenInBackground(); });
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error(std::string("The game cannot open its window: ") + error.what());
    return false;
  }
}

bool GameHost::WriteScreenshot(const std::filesystem::path& file, double scale) {
  return renderer_->WritePng(*engine_, file, scale);
}

}  // namespace glimbo
