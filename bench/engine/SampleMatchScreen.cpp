/*
 * Fills a scene with a fixed match in progress, so that each run measures the same picture. The
 * constants at the top hold the whole game state: guesses, their marks and the letters being typed
 * drive the big board's tile colours and labels, and the same guesses and marks colour the
 * keyboard. Build hangs one screen object under the given root and passes it to one builder per
 * section; these share small helpers that add a component and set it up. Sections with absolute
 * positions are placed by hand, while tiles, keys and bottom buttons get only a size and are left
 * to layout groups.
 */
#include "bench/engine/SampleMatchScreen.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Text.h"

namespace glimbo {
namespace {

// The result is dereferenced without a check, so the text must be a colour that FromHex accepts.
Color Hex(std::string_view hex) { return *Color::FromHex(hex); }

const Color kBackground = Hex("#F7F5F0");
const Color kSurface = Hex("#FFFFFF");
const Color kInk = Hex("#1E1F24");
const Color kMuted = Hex("#6B6E76");
const Color kEmptyOutline = Hex("#D3D6DA");
const Color kCorrect = Hex("#4FA45A");
const Color kElsewhere = Hex("#D8B23C");
const Color kWrong = Hex("#7A7D84");
// KeyColor also uses this value to mean "no mark yet", so it must differ from the three mark
// colours.
const Color kKeyFace = Hex("#DCDFE4");

// The guesses so far: three marked words and a fourth being typed.
constexpr std::array<std::string_view, 3> kGuesses = {"CRANE", "SLOTH", "PLUMB"};
// At most five letters: a sixth would land on the first tile of the next row.
constexpr std::string_view kTyped = "BRI";
// How the three guesses were marked: c correct, e elsewhere in the word, w wrong.
constexpr std::array<std::string_view, 3> kMarks = {"wewwe", "wwcww", "ewcce"};
constexpr std::array<std::string_view, 3> kKeyRows = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};

Color MarkColor(char mark) {
  switch (mark) {
    case 'c':
      return kCorrect;
    case 'e':
      return kElsewhere;
    default:
      return kWrong;
  }
}

// The colour a key shows after the guesses: the best mark its letter got, else its face.
Color KeyColor(char letter) {
  Color best = kKeyFace;
  for (size_t g = 0; g < kGuesses.size(); ++g) {
    for (size_t i = 0; i < kGuesses[g].size(); ++i) {
      if (kGuesses[g][i] != letter) continue;
      const char mark = kMarks[g][i];
      if (mark == 'c') return kCorrect;
      // A wrong mark replaces only the bare face, while an elsewhere mark also replaces a wrong
      // one. E is wrong nowhere and elsewhere in CRANE, so its key turns kElsewhere; L is wrong in
      // both SLOTH and PLUMB and stays kWrong.
      if (mark == 'e' || best == kKeyFace) best = MarkColor(mark);
    }
  }
  return best;
}

Image& AddBox(SceneObject& object, Color color, float radius) {
  Image& image = object.AddComponent<Image>();
  image.SetColor(color);
  image.SetCornerRadius(radius);
  return image;
}

Image& AddPicture(SceneObject& parent, const std::string& name, const std::string& picture, Vec2 anchor, Vec2 position,
                  Vec2 size, Color tint) {
  SceneObject& object = parent.AddChild(name);
  object.Rect().Place(anchor, position, size);
  Image& image = object.AddComponent<Image>();
  image.SetPicture(picture);
  image.SetColor(tint);
  return image;
}

// Puts the text on the object itself, so a tile or key carries its face and its letter together.
// The overload below makes a child for the text first.
Text& AddLabel(SceneObject& object, const std::string& text, float size, bool bold, Color color) {
  Text& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetBold(bold);
  label.SetColor(color);
  return label;
}

Text& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 position,
               Vec2 size, float fontSize, bool bold, Color color) {
  SceneObject& object = parent.AddChild(name);
  object.Rect().Place(anchor, position, size);
  return AddLabel(object, text, fontSize, bold, color);
}

void BuildTopBar(SceneObject& screen) {
  SceneObject& bar = screen.AddChild("TopBar");
  bar.Rect().Place({0.5f, 0}, {0, 0}, {420, 56});
  AddBox(bar, kSurface, 0);
  AddPicture(bar, "Back", "pictures/icons/back", {0, 0.5f}, {16, 0}, {32, 32}, kInk);
  AddLabel(bar, "Title", "LEVEL 12", {0.5f, 0.5f}, {0, 0}, {220, 40}, 20, true, kInk);
  AddPicture(bar, "Help", "pictures/icons/help", {1, 0.5f}, {-56, 0}, {32, 32}, kInk);
  AddPicture(bar, "Theme", "pictures/icons/theme_day", {1, 0.5f}, {-16, 0}, {32, 32}, kInk);
}

void BuildPlayers(SceneObject& screen) {
  SceneObject& players = screen.AddChild("Players");
  players.Rect().Place({0.5f, 0}, {0, 64}, {388, 64});
  // The icons take the ink colour, but the avatars have tinting switched off, so the white passed
  // here is only a filler for the argument.
  Image& you = AddPicture(players, "YourAvatar", "AvatarV1/Default", {0, 0.5f}, {0, 0}, {56, 56}, Color::White());
  you.SetTinted(false);
  AddLabel(players, "YourName", "Deniz", {0, 0.5f}, {64, 0}, {100, 24}, 16, true, kInk);
  AddLabel(players, "Timer", "01:42", {0.5f, 0.5f}, {0, -10}, {80, 24}, 20, true, kInk);
  AddLabel(players, "Versus", "VS", {0.5f, 0.5f}, {0, 14}, {80, 20}, 13, false, kMuted);
  AddLabel(players, "TheirName", "Lukas", {1, 0.5f}, {-64, 0}, {100, 24}, 16, true, kInk);
  Image& them = AddPicture(players, "TheirAvatar", "AvatarV1/Default", {1, 0.5f}, {0, 0}, {56, 56}, Color::White());
  them.SetTinted(false);
}

// A grid of rows x 5 tiles; marked rows are filled with their marks, the rest outlined.
SceneObject& BuildGrid(SceneObject& screen, const std::string& name, Vec2 position, float tile, float gap,
                       float radius) {
  SceneObject& grid = screen.AddChild(name);
  // Five tiles and four gaps across, six tiles and five gaps down: 264 x 318 for the big board
  // (tile 48, gap 6), 106 x 128 for the small one (tile 18, gap 4).
  const Vec2 size{5 * tile + 4 * gap, 6 * tile + 5 * gap};
  grid.Rect().Place({0, 0}, position, size);
  auto& layout = grid.AddComponent<GridLayoutGroup>();
  layout.SetConstraintCount(5);
  layout.SetCellSize({tile, tile});
  layout.SetSpacing({gap, gap});
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Tiles are added row by row, and BuildBoards relies on that order to find them by index.
      SceneObject& cell = grid.AddChild("Tile_" + std::to_string(row) + "_" + std::to_string(column));
      cell.Rect().SetSizeDelta({tile, tile});
      Image& face = AddBox(cell, kSurface, radius);
      // Needs five marks in each string of kMarks. Rows 0 to 2 are filled, row 3 gets the darker
      // outline of the word being typed, and rows 4 and 5 the pale one.
      if (row < static_cast<int>(kMarks.size())) {
        face.SetColor(MarkColor(kMarks[row][column]));
      } else {
        face.SetOutline(2, row == static_cast<int>(kMarks.size()) ? kWrong : kEmptyOutline);
      }
    }
  }
  return grid;
}

void BuildBoards(SceneObject& screen) {
  constexpr float kTile = 48;
  // The name is part of the path "MatchScreen/Board", by which the frame benchmark finds the
  // lettered tiles to scale.
  SceneObject& board = BuildGrid(screen, "Board", {16, 140}, kTile, 6, 6);
  // Runs one row past the guesses, to the typed word.
  for (int row = 0; row <= static_cast<int>(kGuesses.size()); ++row) {
    const bool typed = row == static_cast<int>(kGuesses.size());
    const std::string_view word = typed ? kTyped : kGuesses[row];
    for (size_t column = 0; column < word.size(); ++column) {
      // Row 3, column 2 is child 17, the last letter of "BRI"; children 18 and 19 stay blank.
      AddLabel(board.Child(row * 5 + static_cast<int>(column)), std::string(1, word[column]), kTile * 0.55f, true,
               typed ? kInk : Color::White());
    }
  }
  BuildGrid(screen, "TheirBoard", {298, 140}, 18, 4, 3);
  AddLabel(screen, "Message", "Not in word list", {0.5f, 0}, {0, 470}, {388, 32}, 16, false, kMuted);
}

SceneObject& AddKey(SceneObject& row, const std::string& name, Color face, float width) {
  SceneObject& key = row.AddChild(name);
  key.Rect().SetSizeDelta({width, 56});
  AddBox(key, face, 6);
  key.AddComponent<Button>();
  return key;
}

void BuildKeyboard(SceneObject& screen) {
  // Ten keys and nine gaps of 6 fill the 408 of the top row, giving 35.4 a key. The float divisor
  // matters: whole-number division would give 35.
  constexpr float kLetterKey = (408 - 9 * 6) / 10.0f;
  constexpr float kWideKey = 56;
  SceneObject& keyboard = screen.AddChild("Keyboard");
  keyboard.Rect().Place({0.5f, 0}, {0, 520}, {408, 3 * 56 + 2 * 8});
  auto& rows = keyboard.AddComponent<VerticalLayoutGroup>();
  rows.spacing = 8;
  for (size_t r = 0; r < kKeyRows.size(); ++r) {
    SceneObject& row = keyboard.AddChild("Row_" + std::to_string(r));
    row.Rect().SetSizeDelta({408, 56});
    auto& keys = row.AddComponent<HorizontalLayoutGroup>();
    keys.spacing = 6;
    const bool last = r + 1 == kKeyRows.size();
    // Enter goes in before the letters and Backspace after them, to stand at the two ends. With
    // seven letters, two wide keys and eight gaps the row takes 407.8 of its 408.
    if (last) AddLabel(AddKey(row, "Enter", kKeyFace, kWideKey), "ENTER", 13, true, kInk);
    for (char letter : kKeyRows[r]) {
      const Color face = KeyColor(letter);
      // A letter not guessed yet, such as Q, keeps the plain face and dark text; marked keys get
      // white text.
      AddLabel(AddKey(row, std::string(1, letter), face, kLetterKey), std::string(1, letter), 18, true,
               face == kKeyFace ? kInk : Color::White());
    }
    if (last) {
      SceneObject& backspace = AddKey(row, "Backspace", kKeyFace, kWideKey);
      // The key's own Image is already its face, so the icon needs a child object.
      AddPicture(backspace, "Icon", "pictures/icons/backspace", {0.5f, 0.5f}, {0, 0}, {28, 28}, kInk);
    }
  }
}

void BuildBottomBar(SceneObject& screen) {
  SceneObject& bar = screen.AddChild("BottomBar");
  bar.Rect().Place({0.5f, 1}, {0, -8}, {404, 72});
  AddBox(bar, kSurface, 16);
  auto& buttons = bar.AddComponent<HorizontalLayoutGroup>();
  buttons.spacing = 8;
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kButtons = {
      {{"home", "Home"}, {"replay", "Again"}, {"share", "Share"}, {"stats", "Stats"}, {"calendar", "Daily"}}};
  for (const auto& [icon, caption] : kButtons) {
    // The caption serves as both object name and label.
    SceneObject& button = bar.AddChild(std::string(caption));
    button.Rect().SetSizeDelta({72, 72});
    button.AddComponent<Button>();
    AddPicture(button, "Icon", "pictures/icons/" + std::string(icon), {0.5f, 0}, {0, 8}, {32, 32}, kInk);
    AddLabel(button, "Caption", std::string(caption), {0.5f, 1}, {0, -6}, {72, 18}, 13, false, kMuted);
  }
}

}  // namespace

void SampleMatchScreen::Build(SceneObject& root) {
  SceneObject& screen = root.AddChild("MatchScreen");
  screen.Rect().StretchToParent();
  AddBox(screen, kBackground, 0);
  BuildTopBar(screen);
  BuildPlayers(screen);
  BuildBoards(screen);
  BuildKeyboard(screen);
  BuildBottomBar(screen);
}

int SampleMatchScreen::CountDrawnElements(SceneObject& root) {
  // An object with both an image and a text counts twice, as a lettered tile does. Build adds 102
  // images and 56 texts, 158 in all.
  return static_cast<int>(root.GetComponentsInChildren<Image>(false).size() +
                          root.GetComponentsInChildren<Text>(false).size());
}

}  // namespace glimbo
