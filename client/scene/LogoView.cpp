#include "client/scene/LogoView.h"

#include <algorithm>
#include <string>

#include "client/play/MarkThemeKeys.h"
#include "client/presentation/ThemeImageColor.h"
#include "client/presentation/ThemeTextColor.h"
#include "client/scene/DesignValues.h"
#include "client/ui/JumpingMenuLetters.h"
#include "client/ui/LogoContainerV2.h"
#include "common/Utf16.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

constexpr const char* kFile = "ui/logo";

}  // namespace

LogoContainerV2& LogoView::Build(SceneObject& parent) {
  const auto values = DesignValues::Read(kFile);
  const auto letters = Utf16Letters(DesignValues::Get<std::string>(values, "word", kFile));
  const auto marks = DesignValues::Get<std::vector<int>>(values, "marks", kFile);
  const float tile = DesignValues::Get<float>(values, "tileSize", kFile);
  const float gap = DesignValues::Get<float>(values, "tileGap", kFile);
  const float letterSize = DesignValues::Get<float>(values, "letterSize", kFile);
  const float radius = DesignValues::Get<float>(values, "cornerRadius", kFile);
  const float speed = DesignValues::Get<float>(values, "animSpeedMultiplier", kFile);
  const ClipRef jump = DesignValues::Clip(values, "jump", kFile);

  SceneObject& logo = parent.AddChild("Logo");
  const float width = static_cast<float>(letters.size()) * tile + static_cast<float>(letters.size() - 1) * gap;
  logo.Rect().Place({0.5f, 0}, {0, 0}, {width, tile});

  for (size_t i = 0; i < letters.size(); ++i) {
    SceneObject& root = logo.AddChild(std::to_string(i) + letters[i]);
    root.Rect().Place({0, 0}, {static_cast<float>(i) * (tile + gap), 0}, {tile, tile});
    auto& letter = root.AddComponent<JumpingMenuLetters>();
    letter.anim = &root.AddComponent<AnimationPlayer>();
    letter.anim->SetClip(jump);
    letter.rootRectTransform = &root.Rect();
    letter.animSpeedMultiplier = speed;

    const MarkThemeKeys keys = ThemeKeysOfMark(static_cast<Mark>(std::clamp(i < marks.size() ? marks[i] : 0, 0, 2)));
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
  container.jumpInterval = DesignValues::Get<float>(values, "jumpInterval", kFile);
  container.timeBetweenJumpSequences = DesignValues::Get<float>(values, "timeBetweenJumpSequences", kFile);
  return container;
}

}  // namespace glimbo
