/*
 * Simulates bursts of pieces, each with its own speed, spin and life. Play adds to the pieces
 * still in flight, and AnimationStep moves them and drops the expired ones. Once none are left a
 * step returns early and no longer notes an animation.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Redraw.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace glimbo {

void ParticleSystem::Play() {
  // Taken once in world space, so flying pieces do not follow the object if it moves.
  const Vec2 origin = Rect().WorldMatrix().Apply({0, 0});
  for (int i = 0; i < count; ++i) {
    const float angle = Random::Range(-spreadDegrees, spreadDegrees) * static_cast<float>(M_PI) / 180.0f;
    const float speed = Random::Range(minSpeed, maxSpeed);
    Particle p;
    p.position = origin;
    // Angle 0 gives (0, -speed), which is up because gravity adds to y.
    p.velocity = {std::sin(angle) * speed, -std::cos(angle) * speed};
    p.rotation = Random::Range(0.0f, 360.0f);
    p.spin = Random::Range(-540.0f, 540.0f);
    p.flutterPhase = Random::Range(0.0f, 6.28f);
    p.age = 0;
    p.life = Random::Range(minLife, maxLife);
    const float sizeFactor = Random::Range(0.7f, 1.2f);
    p.size = pieceSize * sizeFactor;
    p.color = colors.empty() ? Color::White() : colors[Random::Range(0, static_cast<int>(colors.size()))];
    particles_.push_back(p);
  }
  Engine::Current().NoteAnimationPlaying();
}

void ParticleSystem::AnimationStep() {
  if (particles_.empty()) return;
  const float dt = static_cast<float>(Time::deltaTime());
  // Exponential decay makes the slowing independent of the frame rate: two half steps multiply to
  // the same factor as one whole step.
  const float slow = std::exp(-drag * dt);
  for (Particle& p : particles_) {
    p.velocity.y += gravity * dt;
    p.velocity = p.velocity * slow;
    p.position = p.position + p.velocity * dt;
    p.rotation += p.spin * dt;
    p.flutterPhase += 9 * dt;
    p.age += dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  Redraw::Request();
  Engine::Current().NoteAnimationPlaying();
}

}  // namespace glimbo
