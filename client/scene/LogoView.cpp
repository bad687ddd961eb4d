/*
 * Turns the word, marks and timings of the "ui/logo" design table into a row of animated letter
 * tiles. Build sizes the logo to the row, reserves redraw room worked out by JumpReach from the
 * clip's own keyframes, and gives each tile a player for the shared clip and theme colours for its
 * face and letter. The container component that carries the jump timings is added last and
 * returned; no jump is started here.
 */
#include "client/scene/LogoView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/play/MarkThemeKeys.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignTable.h"
#include "client/ui/JumpingMenuLetters.h"
#include "client/ui/LogoContainerV2.h"
#include "common/Utf16.h"
#include "engine/core/RedrawRegion.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// How far a jump carries a tile beyond its place: its largest offset and half its largest
// growth; a turn may swing a corner out by up to half a tile.
float JumpReach(const AnimationClip& jump, float tile) {
  // Scale starts at 1, so a clip that only shrinks the tile adds nothing, and a clip without keys
  // gives 0. With a largest offset of 20, a largest scale of 1.2 and a tile of 50 the reach is 20
  // + 5 = 25, or 50 if the clip also turns.
  float offset = 0, scale = 1, turn = 0;
  for (const AnimationTrack& track : jump.tracks) {
    for (const Keyframe& key : track.keys) {
      switch (track.property) {
        case AnimatedProperty::OffsetX:
        case AnimatedProperty::OffsetY:
          offset = std::max(offset, std::abs(key.value));
          break;
        case AnimatedProperty::Scale:
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
          scale = std::max(scale, std::abs(key.value));
          break;
        case AnimatedProperty::RotationZ:
          // One rotation key is enough to add the full allowance, whatever its angle.
          turn = tile / 2;
          break;
        default:
          break;
      }
    }
  }
  return offset + tile * (scale - 1) / 2 + turn;
}

}  // namespace

LogoContainerV2& LogoView::Build(SceneObject& parent) {
  const DesignTable values("ui/logo");
  const auto letters = Utf16Letters(values.Get<std::string>("word"));
  const auto marks = values.Get<std::vector<int>>("marks");
  const float tile = values.Get<float>("tileSize");
  const float gap = values.Get<float>("tileGap");
  const float letterSize = values.Get<float>("letterSize");
  const float radius = values.Get<float>("cornerRadius");
  const float speed = values.Get<float>("animSpeedMultiplier");
  const ClipRef jump = values.Clip("jump");

  SceneObject& logo = parent.AddChild("Logo");
  // There is one gap fewer than there are tiles: 6 letters with tile 50 and gap 10 give 300 + 50 =
  // 350.
  const float width = static_cast<float>(letters.size()) * tile + static_cast<float>(letters.size() - 1) * gap;
  logo.Rect().Place({0.5f, 0}, {0, 0}, {width, tile});
  // The jumping letters redraw the title alone, not the screen under it.
  logo.AddComponent<RedrawRegion>().margin = JumpReach(*jump, tile);

  for (size_t i = 0; i < letters.size(); ++i) {
    // The index keeps the names distinct when the word repeats a letter.
    SceneObject& root = logo.AddChild(std::to_string(i) + letters[i]);
    root.Rect().Place({0, 0}, {static_cast<float>(i) * (tile + gap), 0}, {tile, tile});
    auto& letter = root.AddComponent<JumpingMenuLetters>();
    letter.anim = &root.AddComponent<AnimationPlayer>();
    letter.anim->SetClip(jump);
    letter.rootRectTransform = &root.Rect();
    letter.animSpeedMultiplier = speed;

    // A letter without a mark counts as 0 and other values are clamped to 0..2 before the cast.
    // Marks {2, 5} on a word of three letters thus give 2, 2 and 0.
    const MarkThemeKeys keys = ThemeKeysOfMark(static_cast<Mark>(std::clamp(i < marks.size() ? marks[i] : 0, 0, 2)));
    // The face is added before the letter so that the letter is drawn on top of it.
    SceneObject& face = root.AddChild("Face");
    face.Rect().StretchToParent();
    face.AddComponent<Image>().SetCornerRadius(radius);
    face.AddComponent<ThemeImageColor>(keys.face);
    SceneObject& glyph = root.AddChild("Letter");
    glyph.Rect().StretchToParent();
    Text& text = glyph.AddComponent<Text>();
    text.SetText(letters[i]);
    text.SetFontSize(letterSize);
    text.SetBold(true);
    glyph.AddComponent<ThemeTextColor>(keys.letter);
  }

  auto& container = logo.AddComponent<LogoContainerV2>();
  container.jumpInterval = values.Get<float>("jumpInterval");
  container.timeBetweenJumpSequences = values.Get<float>("timeBetweenJumpSequences");
  return container;
}

}  // namespace glimbo
