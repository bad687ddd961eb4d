/*
 * Checks keyframe animation at two levels: a track sampled directly at given times, and a player
 * that carries a whole clip onto a cell and its child as the engine steps. The fake clock and
 * explicit step lengths fix the animation's time, so the expected angles and opacities can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/CanvasGroup.h"
#include "engine/core/Engine.h"
#include "engine/ui/AnimationPlayer.h"

namespace glimbo {
namespace {

ClipRef FlipClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "flip";
  clip->length = 0.3f;
  clip->tracks.push_back({AnimatedProperty::RotationY, {{0, 0}, {0.3f, 180}}, ""});
  clip->tracks.push_back({AnimatedProperty::Opacity, {{0, 0}, {0.1f, 1}}, "Face"});
  return clip;
}

TEST(AnimationTrack, SamplesBetweenKeysAndHoldsTheEnds) {
  const AnimationTrack track{AnimatedProperty::Scale, {{0, 0.6f}, {0.1f, 1.12f}, {0.2f, 1}}, ""};
  EXPECT_FLOAT_EQ(track.Sample(-1), 0.6f);
  EXPECT_FLOAT_EQ(track.Sample(0.05f), 0.86f);
  EXPECT_FLOAT_EQ(track.Sample(0.15f), 1.06f);
  EXPECT_FLOAT_EQ(track.Sample(5), 1);
}

TEST(AnimationPlayer, PlaysAClipFrameByFrameAndEndsOnItsLastValues) {
  Engine engine(std::make_unique<FakeClock>());
  SceneObject& cell = engine.Root().AddChild("Cell");
  cell.Rect().Place({0, 0}, {100, 100}, {60, 60});
  SceneObject& face = cell.AddChild("Face");
  auto& player = cell.AddComponent<AnimationPlayer>();
  engine.Start();

  player.Play(FlipClip());
  EXPECT_TRUE(player.IsPlaying());
  // The first keys already apply when Play returns, before any step, so the face does not flash at
  // full opacity.
  EXPECT_FLOAT_EQ(face.GetComponent<CanvasGroup>()->alpha(), 0);
  engine.Step(0.15);
  EXPECT_FLOAT_EQ(cell.Rect().localEulerAngles().y, 90);
  // Edge on at 90 degrees: the flip draws the cell as a line.
  EXPECT_NEAR(cell.Rect().WorldBounds().width, 0, 1e-3);
  EXPECT_FLOAT_EQ(face.GetComponent<CanvasGroup>()->alpha(), 1);
  // 0.15 + 0.2 = 0.35 is past the clip's 0.3, so the player stops and the last keys hold.
  engine.Step(0.2);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_FLOAT_EQ(cell.Rect().localEulerAngles().y, 180);
  EXPECT_NEAR(cell.Rect().WorldBounds().width, 60, 1e-3);
  EXPECT_FLOAT_EQ(cell.Rect().WorldEulerY(), 180);
}

}  // namespace
}  // namespace glimbo
