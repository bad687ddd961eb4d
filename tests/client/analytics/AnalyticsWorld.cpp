/*
 * Builds a small world around the analytics client, steps it through game time and reads back the
 * files it leaves. The constructor installs the data folder and HTTP client as platform services
 * before the engine starts. The destructor drops the engine before them, since its frame job pumps
 * the HTTP client owned here. Run alternates settling the network with engine steps.
 */
#include "tests/client/analytics/AnalyticsWorld.h"

#include "client/analytics/Analytics.h"
#include "client/analytics/AnalyticsFileHelper.h"
#include "client/analytics/AnalyticsUriHelper.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "tests/client/support/NetworkFrames.h"

namespace glimbo::testing {
namespace {

using BorvikAnalytics::AnalyticsFileHelper;

}  // namespace

AnalyticsWorld::AnalyticsWorld(const std::string& analyticsUrl) {
  data_ = std::make_unique<DataFolder>(folder_);
  http_ = std::make_unique<HttpClient>();
  PlatformServices services;
  services.dataFolder = data_.get();
  services.http = http_.get();
  Platform::Install(services);
  BorvikAnalytics::Core::AnalyticsUriHelper::SetBaseUrl(analyticsUrl);
  engine_ = std::make_unique<Engine>(std::make_unique<FakeClock>());
  engine_->AddFrameJob([this] { http_->Pump(); });
  engine_->Start();
}

AnalyticsWorld::~AnalyticsWorld() {
  // The client goes first, while the engine and the platform services still exist.
  BorvikAnalytics::Analytics::Instance.reset();
  engine_.reset();
  BorvikAnalytics::Core::AnalyticsUriHelper::SetBaseUrl(BorvikAnalytics::Core::AnalyticsUriHelper::DEFAULT_BASE_URL);
  Platform::Uninstall();
  http_.reset();
  data_.reset();
}

void AnalyticsWorld::Run(double seconds, double frame) {
  // Thirty steps of 1/30 can add up to a hair under one second; the 1e-9 margin keeps that
  // rounding from causing a thirty-first frame.
  const double end = Time::time() + seconds - 1e-9;
  while (Time::time() < end) {
    SettleNetwork(*engine_);
    engine_->Step(frame);
  }
  // The last step may have sent new requests, so the network settles once more before the caller
  // looks.
  SettleNetwork(*engine_);
}

void AnalyticsWorld::Settle() { SettleNetwork(*engine_); }

double AnalyticsWorld::Now() const { return Time::time(); }

std::vector<std::string> AnalyticsWorld::QueueLines() const {
  if (!data_->Exists(AnalyticsFileHelper::FAILED_REQUESTS_FILE_NAME)) return {};
  return data_->ReadLines(AnalyticsFileHelper::FAILED_REQUESTS_FILE_NAME);
}

std::vector<std::string> AnalyticsWorld::ErrorLines() const {
  if (!data_->Exists(AnalyticsFileHelper::API_ERRORS_FILE_NAME)) return {};
  return data_->ReadLines(AnalyticsFileHelper::API_ERRORS_FILE_NAME);
}

}  // namespace glimbo::testing
