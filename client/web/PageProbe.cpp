/*
 * Answers the page's questions about the running scene. The exported functions look an object up
 * by path from the current engine's root, read its state and return it as newly allocated JSON
 * text that the page must free; a JSON null stands for nothing found. Placing an object and
 * drawing also go through the running PageLoop.
 */
#include "client/web/PageProbe.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "client/game/ModeManager.h"
#include "client/play/BoardManager.h"
#include "client/play/KeyBox.h"
#include "client/play/KeyboardManager.h"
#include "client/scene/Style.h"
#include "client/web/PageLoop.h"
#include "engine/core/Engine.h"
#include "engine/render/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

extern "C" {
// PageProbe.js: puts glimboProbe on the page.
void glimbo_probe_install();
}

namespace glimbo {
namespace {

// The answer as JSON text the page frees.
char* Answer(const nlohmann::json& answer) { return strdup(answer.dump().c_str()); }

// An empty path is the root itself; any other goes to Find, and callers check the result for null.
SceneObject* Object(const char* path) {
  SceneObject& root = Engine::Current().Root();
  return *path == '\0' ? &root : root.Find(path);
}

// A key typed or tapped now would go into the board's row: the same reach a player's tap on
// the Enter key has.
bool BoardTakesLetters() {
  const BoardManager* board = BoardManager::Instance;
  const KeyboardManager* keyboard = KeyboardManager::Instance;
  // These pointers are checked first because the conditions below dereference them.
  if (board == nullptr || keyboard == nullptr || ModeManager::Current == nullptr) return false;
  if (!board->IsShownInHierarchy() || !board->isBoardReady || board->activeWordManager == nullptr) return false;
  if (!keyboard->inputEnabled || !ModeManager::Current->AcceptsBoardInput()) return false;
  const KeyBox* enter = keyboard->FindShownKey(KeyType::Enter);
  if (enter == nullptr) return false;
  const Vec2 centre = enter->Object().Rect().WorldBounds().Center();
  // Hit-testing the key's centre shows what a tap there would reach: a panel lying over it is hit
  // instead, and the comparison fails.
  return Engine::Current().HitTest(centre) == enter->Object().GetComponent<Button>();
}

}  // namespace

void PageProbe::Install() { glimbo_probe_install(); }

}  // namespace glimbo

using glimbo::Answer;
using glimbo::BoardTakesLetters;
using glimbo::Object;

extern "C" {

EMSCRIPTEN_KEEPALIVE char* glimbo_probe_find(const char* path) {
  const glimbo::SceneObject* object = Object(path);
  const glimbo::PageLoop* loop = glimbo::PageLoop::Running();
  // Without a running loop there is no fit to place the object with, so the answer is null even if
  // the object exists.
  if (object == nullptr || loop == nullptr) return Answer(nullptr);
  const glimbo::Rect world = object->Rect().WorldBounds();
  const glimbo::CanvasFit& fit = loop->Fit();
  // CSS pixels per canvas unit: a viewport 540 wide over a canvas 1080 wide gives 0.5, so with the
  // viewport starting at 30, a world x of 200 becomes 130. A canvas width of zero falls back to 1
  // instead of dividing by zero.
  const float perUnit = fit.canvas.x > 0 ? fit.viewport.width / fit.canvas.x : 1.0f;
  return Answer({{"shown", object->IsShownInHierarchy()},
                 {"x", fit.viewport.x + world.x * perUnit},
                 {"y", fit.viewport.y + world.y * perUnit},
                 {"width", world.width * perUnit},
                 {"height", world.height * perUnit}});
}

EMSCRIPTEN_KEEPALIVE char* glimbo_probe_text(const char* path) {
  const glimbo::SceneObject* object = Object(path);
  const auto* label = object ? object->GetComponent<glimbo::Text>() : nullptr;
  return label ? Answer(label->text()) : Answer(nullptr);
}

EMSCRIPTEN_KEEPALIVE char* glimbo_probe_children(const char* path) {
  const glimbo::SceneObject* object = Object(path);
  if (object == nullptr) return Answer(nullptr);
  nlohmann::json names = nlohmann::json::array();
  // Direct children only; deeper levels need a call with a longer path.
  for (const auto& child : object->Children()) names.push_back(child->Name());
  return Answer(names);
}

EMSCRIPTEN_KEEPALIVE char* glimbo_probe_board_ready(const char*) { return Answer(BoardTakesLetters()); }

EMSCRIPTEN_KEEPALIVE void glimbo_probe_draw() {
  // Draws without an engine step, so game time stands still and neither of the loop's frame
  // counters moves.
  if (glimbo::PageLoop* loop = glimbo::PageLoop::Running()) loop->DrawWhole();
}

EMSCRIPTEN_KEEPALIVE char* glimbo_probe_layout(const char*) {
  const auto faults = glimbo::LayoutCheck::Find(glimbo::Engine::Current().Root(), glimbo::Style::Get().legibleSizes);
  return Answer(glimbo::LayoutCheck::Describe(faults));
}
}
