#pragma once
// Finds what a player could not read whole on a shown scene:
// - a text that runs out of its box even at its smallest allowed size, or a word wider than
//   its wrapped box (it would break between letters);
// - a text shrunk below the smallest legible size of its role, or a paragraph drawn smaller
//   than a sibling of the same role (the paragraphs of one card, the captions of one row);
// - a text that overprints another, stands so close beside one that the two read as one line,
//   or runs into an icon or a control of its screen or panel;
// - a grid whose cells run out of its box (a row cut off at its edge);
// - pieces of a burst (confetti) in flight over a text or a control drawn before them.
// Texts that are hidden, see-through or empty are not looked at, nor what lies under a
// panel's dimmed backdrop.
#include <string>
#include <utility>
#include <vector>

namespace glimbo {

class SceneObject;

struct LayoutFault {
  std::string path;
  std::string text;
  std::string problem;
};

// The smallest size a label may shrink to and still read, by its role: a role is a size labels
// are set at (a title, a header, body text, small print). A label set between two roles
// follows the one below it; a label set below every role may not shrink at all.
struct LegibleSizes {
  // Each role's size with its smallest legible size, in any order; none: no floor is checked.
  std::vector<std::pair<float, float>> roles;

  float SmallestFor(float setSize) const;
};

class LayoutCheck {
 public:
  static std::vector<LayoutFault> Find(SceneObject& root, const LegibleSizes& legible = {});
  // One line per fault, for a test's message or the command line.
  static std::string Describe(const std::vector<LayoutFault>& faults);
};

}  // namespace glimbo
