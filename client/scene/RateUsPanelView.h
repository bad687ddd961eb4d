#pragma once
// Builds the rate-us panel: five stars and RATE in the rating step, a review field and SEND in
// the review step.
namespace glimbo {

class RateUsPanelManager;
class SceneObject;

class RateUsPanelView {
 public:
  static RateUsPanelManager& Build(SceneObject& root);
};

}  // namespace glimbo
