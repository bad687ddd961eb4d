#pragma once
// A burst of small paper pieces: Play() throws `count` pieces from the object's position in
// random directions within a spread; they fall under gravity, slow down in the air, spin and
// flutter, and fade out at the end of their life.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace glimbo {

struct Particle {
  Vec2 position;  // canvas units
  Vec2 velocity;
  float rotation;  // degrees
  float spin;      // degrees per second
  float flutterPhase;
  float age;
  float life;
  Vec2 size;
  Color color;
};

class ParticleSystem : public Component {
 public:
  int count = 40;
  float minSpeed = 250;
  float maxSpeed = 650;
  // Directions within this many degrees either side of straight up.
  float spreadDegrees = 70;
  float gravity = 900;
  float drag = 1.6f;
  float minLife = 1.4f;
  float maxLife = 2.4f;
  Vec2 pieceSize{9, 14};
  std::vector<Color> colors{Color::White()};

  void Play();
  bool IsPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }

 protected:
  void AnimationStep() override;
  void OnHidden() override { particles_.clear(); }

 private:
  std::vector<Particle> particles_;
};

}  // namespace glimbo
