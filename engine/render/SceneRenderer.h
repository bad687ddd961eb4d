#pragma once
// Draws the scene into a Cairo image: every shown object in tree order (later siblings on
// top), with its canvas groups' opacity, its images, texts and particles.
#include <cairo.h>

#include <filesystem>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/PictureCache.h"
#include "engine/render/TextPainter.h"

namespace glimbo {

class Engine;
class SceneObject;
class Image;

class SceneRenderer {
 public:
  SceneRenderer();
  ~SceneRenderer();

  // What shows around the canvas and under everything drawn.
  void SetClearColor(Color color) { clear_ = color; }
  Color clearColor() const { return clear_; }

  // Draws the whole canvas into the context, `scale` pixels per layout unit.
  void Draw(cairo_t* cr, Engine& engine, double scale);
  // Draws the canvas into a new image of the canvas size times `scale`, and writes it as PNG.
  // False (with an error line) when the file cannot be written.
  bool WritePng(Engine& engine, const std::filesystem::path& file, double scale);

  PictureCache& Pictures() { return pictures_; }

 private:
  void DrawObject(cairo_t* cr, SceneObject& object, float alpha);
  void DrawImage(cairo_t* cr, const Image& image, const Rect& rect, float alpha);
  void DrawParticles(cairo_t* cr, SceneObject& object, float alpha);

  PictureCache pictures_;
  TextPainter text_;
  Color clear_ = Color::White();
  double scale_ = 1;
};

}  // namespace glimbo
