#pragma once
// Finds the texts of a shown scene that a player could not read whole: a text that runs out
// of its box even at its smallest allowed size, a word wider than its wrapped box (it would
// break between letters), and a text that runs into a neighbour of its screen or panel
// (another text, an icon or a control beside it). Texts that are hidden, see-through or empty
// are not looked at, nor what lies under a panel's dimmed backdrop.
#include <string>
#include <vector>

namespace glimbo {

class SceneObject;

struct LayoutFault {
  std::string path;
  std::string text;
  std::string problem;
};

class LayoutCheck {
 public:
  static std::vector<LayoutFault> Find(SceneObject& root);
  // One line per fault, for a test's message or the command line.
  static std::string Describe(const std::vector<LayoutFault>& faults);
};

}  // namespace glimbo
