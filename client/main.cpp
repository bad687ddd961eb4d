/*
 * Starts the client: the command line is parsed, the content root set, the welcome scene built and
 * the engine started. After that it either writes one picture and exits or hands control to the
 * window. Bad arguments exit with 2, a picture or window that fails with EXIT_FAILURE.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "client/scene/CommandLine.h"
#include "client/scene/WelcomeScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Window.h"

using namespace glimbo;

namespace {

// Runs the scene without a window for a while and writes what it shows.
int WriteScreenshot(Engine& engine, SceneRenderer& renderer, const CommandLine& line) {
  constexpr double kStep = 1.0 / 60.0;
  // Fixed steps tie the picture to scene time and not to the machine's speed; one second takes
  // about sixty steps.
  for (double t = 0; t < line.settleSeconds; t += kStep) engine.Step(kStep);
  // Runs even when settleSeconds is zero, so the scene has been stepped at least once before it is
  // drawn.
  engine.Step(kStep);
  return renderer.WritePng(engine, *line.screenshot, line.scale) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = CommandLine::Parse({argv + 1, argv + argc}, GLIMBO_CONTENT_DIR);
  } catch (const std::invalid_argument& e) {
    std::cerr << "glimbo: " << e.what() << "\n" << CommandLine::Usage();
    return 2;
  }
  if (line.help) {
    std::cout << CommandLine::Usage();
    return EXIT_SUCCESS;
  }
  Resources::SetRoot(line.contentDir);

  Engine engine;
  WelcomeScreen::Build(engine.Root());
  engine.Start();
  SceneRenderer renderer;
  renderer.SetClearColor(*Color::FromHex("#F7F5F0"));

  if (line.screenshot) return WriteScreenshot(engine, renderer, line);
  try {
    Window window("Glimbo", Engine::kDefaultCanvas);
    window.Run(engine, renderer);
  } catch (const std::runtime_error& e) {
    Log::Error(std::string("The game cannot open its window: ") + e.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
