/*
 * Pairs the children of one randomly picked container with the bursts in confettiList by index,
 * moves each burst to its spot and plays it, pausing between them. The shorter of the two lists
 * sets the count: five spots and three bursts give three.
 */
#include "client/game/ConfettiManager.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/ParticleSystem.h"

namespace glimbo {

void ConfettiManager::StartConfetti() { StartRoutine(ConfettiRoutine()); }

Routine ConfettiManager::ConfettiRoutine() {
  // With no placement there is no index to draw.
  if (positionsContainers.empty()) co_return;
  SceneObject* placement = positionsContainers[Random::Range(0, static_cast<int>(positionsContainers.size()))];
  for (int i = 0; i < placement->ChildCount() && i < static_cast<int>(confettiList.size()); ++i) {
    SceneObject& spot = placement->Child(i);
    SceneObject& burst = confettiList[i]->Object();
    // Put the burst where the spot is on the canvas.
    const Vec2 at = spot.Rect().WorldMatrix().Apply({0, 0});
    const Vec2 parentOrigin = burst.Parent()->Rect().WorldMatrix().Apply({0, 0});
    burst.Rect().SetAnchors({0, 0}, {0, 0});
    burst.Rect().SetPivot({0.5f, 0.5f});
    const glimbo::Rect parentRect = burst.Parent()->Rect().LocalRect();
    // Anchored at the parent's corner, the burst needs its distance from that corner. For a spot
    // at x 500, a parent origin at 400 and a rect starting at -300, that is 500 - 400 + 300 = 400.
    burst.Rect().SetAnchoredPosition({at.x - parentOrigin.x - parentRect.x, at.y - parentOrigin.y - parentRect.y});
    confettiList[i]->Play();
    co_await WaitSeconds(confettiStartInterval);
  }
}

}  // namespace glimbo
