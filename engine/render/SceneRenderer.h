#pragma once
// Draws the scene through a painter: every shown object in tree order (later siblings on
// top), with its canvas groups' opacity, its images, texts and particles. It does not know
// which backend paints.
#include <filesystem>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/TextPainter.h"

namespace glimbo {

class Engine;
class Image;
class Painter;
class SceneObject;

class SceneRenderer {
 public:
  // Tells the UI the pictures' own sizes (Image::SetNativeSize) from the backend's metrics.
  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // What shows around the canvas and under everything drawn.
  void SetClearColor(Color color) { clear_ = color; }
  Color clearColor() const { return clear_; }

  // Draws the whole canvas; what lies outside the painter's clip is skipped.
  void Draw(Painter& painter, Engine& engine);
  // Draws the canvas into a new image of the canvas size times `scale`, and writes it as PNG.
  // False (with an error line) when the file cannot be written. Desktop build only: the
  // image is Cairo's (cairo/ScreenshotPng.cpp).
  bool WritePng(Engine& engine, const std::filesystem::path& file, double scale);

 private:
  void DrawObject(Painter& painter, SceneObject& object, float alpha);
  void DrawImage(Painter& painter, const Image& image, const Rect& rect, float alpha);
  void DrawParticles(Painter& painter, SceneObject& object, float alpha);

  TextPainter text_;
  Color clear_ = Color::White();
};

}  // namespace glimbo
