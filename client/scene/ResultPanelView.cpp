/*
 * Builds the screen shown after a game, for single games and for matches between two players.
 * Build puts the panel's manager on the panel itself, while the picture references and the
 * confetti manager go on the shared managers object. It then stacks icon, sentence, grids and
 * versus statistics down from the card's top, and the buttons and rematch line up from its bottom.
 * The single grid and the match result occupy the same region, so the panel manager receives a
 * container for each. Creation order matters, because it decides what is drawn behind what and how
 * the buttons line up.
 */
#include "client/scene/ResultPanelView.h"

#include "client/game/ConfettiManager.h"
#include "client/game/ResultGrid.h"
#include "client/game/WinPanelManager.h"
#include "client/game/WinPanelReferences.h"
#include "client/multiplayer/RematchManager.h"
#include "client/persistence/StatsPanelManager.h"
#include "client/presentation/Localization.h"
#include "client/scene/DesignTable.h"
#include "client/scene/Style.h"
#include "client/scene/VersusStatsView.h"
#include "client/scene/Widgets.h"
#include "engine/core/BackKeyTarget.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/ParticleSystem.h"

namespace glimbo {
namespace {

constexpr int kGridCells = 42;
constexpr int kMatchGridCells = 30;

// The measurements of one kind of grid, so that the single game and the match can share the code
// that builds it.
struct GridLook {
  Vec2 size;
  float cell;
  float gap;
  int cells;
};

// The prefix picks a family of keys: "matchGrid" reads matchGridSize, matchGridCell and
// matchGridGap.
GridLook ReadGridLook(const DesignTable& values, const std::string& prefix, int cells) {
  return {values.Get<Vec2>(prefix + "Size"), values.Get<float>(prefix + "Cell"), values.Get<float>(prefix + "Gap"),
          cells};
}

// Makes a plate with a layout inside it and returns the grid component, which sits on the inner
// object. The plate is the object that carries the given name.
ResultGrid& Grid(SceneObject& parent, const DesignTable& values, const std::string& name, Vec2 anchor, Vec2 position,
                 const GridLook& look) {
  const float cell = look.cell;
  const float gap = look.gap;
  SceneObject& container = widgets::Placed(parent, name, anchor, position, look.size);
  // A plate in the screen's background colour, so the cells of unused rows still show.
  widgets::Fill(container, "background", values.Get<float>("gridPlateRadius")).SetRaycastTarget(false);
  // The inset has to agree with platePadding below, which tells the grid how much border the plate
  // has around its cells.
  SceneObject& gridObject = widgets::Stretched(container, "Grid", gap * 2);
  auto& layout = gridObject.AddComponent<GridLayoutGroup>();
  layout.SetCellSize({cell, cell});
  layout.SetSpacing({gap, gap});
  auto& grid = gridObject.AddComponent<ResultGrid>();
  grid.gridLayoutGroup = &layout;
  grid.plate = &container;
  grid.platePadding = gap * 2;
  const float cellRadius = values.Get<float>("gridCellRadius");
  // Letters scale with the cell, so a smaller match grid gets smaller letters from the same rate.
  const float letterSize = cell * values.Get<float>("gridLetterSizeRate");
  // Every cell is made now, in order and in its empty look, so the cell's number is also its place
  // in the layout.
  for (int k = 0; k < look.cells; ++k) {
    SceneObject& c = gridObject.AddChild("Cell_" + std::to_string(k));
    widgets::Fill(c, "letter_box_empty_bg", cellRadius).SetRaycastTarget(false);
    widgets::Label(widgets::Stretched(c, "Letter"), letterSize, true, "letter_box_empty_text").SetWrap(false);
  }
  return grid;
}

// A match: the answer, then each player's nickname over the grid of their guesses, the local
// player at the left. Returns where the grids end.
float BuildMatchResult(SceneObject& card, WinPanelManager& panel, const DesignTable& values, float top) {
  const Style& style = Style::Get();
  const float line = values.Get<float>("matchLineHeight");
  SceneObject& match = widgets::Stretched(card, "MultiplayerResult");
  SceneObject& answer = widgets::Strip(match, "AnswerText", top, line, style.margin);
  panel.answerText = &widgets::Localized(answer, TranslatedStatement::AnswerIs_X, style.bodySize, false, "panel_text");

  const GridLook look = ReadGridLook(values, "matchGrid", kMatchGridCells);
  // Each grid is centred this far from the middle, which leaves two gaps between them. With a
  // width of 300 and a gap of 10, the centres are at -160 and 160 and the inner edges at -10 and
  // 10.
  const float apart = look.size.x / 2 + style.gap;
  const float namesTop = top + line + style.gap;
  for (int i = 0; i < 2; ++i) {
    const float x = i == 0 ? -apart : apart;
    SceneObject& name =
        widgets::Placed(match, "PlayerName_" + std::to_string(i), {0.5f, 0}, {x, namesTop}, {look.size.x, line});
    Text& label = name.AddComponent<Text>();
    label.SetFontSize(style.bodySize);
    label.SetBold(true);
    label.SetWrap(false);
    // Names may shrink a little below the small size before being cut short, because each has only
    // its grid's width.
    label.SetMinFontSize(style.smallSize - 2);
    label.SetEllipsize(true);
    // Names and grids are added in the same pass, so the same index in both lists means the same
    // player, with the local one at 0.
    panel.multiplayerPlayerNameTexts.push_back(&label);
    ResultGrid& grid =
        Grid(match, values, "Grid_" + std::to_string(i), {0.5f, 0}, {x, namesTop + line + style.gap}, look);
    grid.isMultiplayerGrid = true;
    panel.multiplayerResultGrids.push_back(&grid);
  }
  // Starts hidden because it overlaps the single-game grid; the container is handed over so that
  // the manager can show it.
  match.Hide();
  panel.multiplayerResultContainer = &match;
  // The sum retraces the layout above: names' top, name line, gap, grid height. It has to follow
  // any change there, since the versus statistics are placed from it.
  return namesTop + line + style.gap + look.size.y;
}

// The bursts of a win and the spots they go off at, in a layer over the card.
void BuildConfetti(SceneObject& card, const DesignTable& values, ConfettiManager& confetti) {
  SceneObject& layer = widgets::Stretched(card, "Confetti");
  const auto colors = values.Get<std::vector<Color>>("confettiColors");
  // Three levels deep: placements, the spots in each, and the two coordinates of a spot. A spot
  // with fewer than two numbers makes at() throw.
  const auto placements = values.Get<std::vector<std::vector<std::vector<float>>>>("confettiPlacements");
  size_t bursts = 0;
  for (size_t p = 0; p < placements.size(); ++p) {
    SceneObject& placement = widgets::Stretched(layer, "Placement_" + std::to_string(p));
    for (size_t s = 0; s < placements[p].size(); ++s) {
      const auto& at = placements[p][s];
      // The coordinates are anchors, as fractions of the layer, so the spots keep their relative
      // places on a card of any size.
      placement.AddChild("Spot_" + std::to_string(s)).Rect().Place({at.at(0), at.at(1)}, {0, 0}, {1, 1});
    }
    confetti.positionsContainers.push_back(&placement);
    // Enough bursts are made for the fullest placement, and the others can reuse them: placements
    // with 3, 5 and 4 spots need 5 bursts, not 12.
    bursts = std::max(bursts, placements[p].size());
  }
  for (size_t b = 0; b < bursts; ++b) {
    auto& burst = layer.AddChild("Burst_" + std::to_string(b)).AddComponent<ParticleSystem>();
    burst.count = values.Get<int>("confettiPieces");
    burst.colors = colors;
    confetti.confettiList.push_back(&burst);
  }
}

// "Play again" after a room match, in the row of buttons, with the line that says where the
// offer stands over the row.
RematchManager& BuildRematch(SceneObject& card, SceneObject& buttons, const DesignTable& values, float bottom) {
  const Style& style = Style::Get();
  // The component sits on the button row, although the status line it also controls belongs to the
  // card.
  auto& rematch = buttons.AddComponent<RematchManager>();
  const Vec2 size = values.Get<Vec2>("rematchButtonSize");
  Button& button =
      widgets::TextButton(buttons, "PlayAgainButton", TranslatedStatement::RematchPlayAgain, "accent_button_bg",
                          "accent_button_text", {0, 0}, {0, 0}, size, [&rematch] { rematch.PlayAgainClicked(); });
  rematch.playAgainButton = &button;
  // Measured from the card's bottom, as the last argument asks, so the caller passes an offset
  // that clears the button row.
  SceneObject& line =
      widgets::Strip(card, "RematchStatus", bottom, values.Get<float>("rematchStatusHeight"), style.margin, true);
  rematch.statusText =
      &widgets::Localized(line, TranslatedStatement::RematchOfferEnded, style.smallSize, false, "text_muted");
  widgets::TextOf(*rematch.statusText).SetWrap(false);
  widgets::TextOf(*rematch.statusText).SetEllipsize(true);
  // The button and the line have different parents, so they are listed here to be handled as one.
  // The list has to be filled before the Hide call below.
  rematch.parts = {&button.Object(), &line};
  rematch.Hide();
  return rematch;
}

}  // namespace

ResultPanelParts ResultPanelView::Build(SceneObject& root, SceneObject& managers) {
  const DesignTable values("ui/result");
  const Style& style = Style::Get();
  const auto pictures = values.Get<DesignTable>("pictures");
  const auto picture = [&](const char* key) { return pictures.Get<std::string>(key); };
  // The picture names and the two name colours are passed in when the component is created, so all
  // of them must be in the design table by then.
  auto& references = managers.AddComponent<WinPanelReferences>(
      WinPanelReferences::Pictures{picture("headerWinIcon"), picture("headerDrawIcon"), picture("headerLoseIcon"),
                                   picture("singleplayerLoseIcon"), picture("singleplayerWinIcon")},
      values.Get<Color>("localPlayerNameTextColor"), values.Get<Color>("opponentPlayerNameTextColor"));

  SceneObject& panelObject = root.AddChild("ResultPanel");
  const Vec2 cardSize = values.Get<Vec2>("cardSize");
  SceneObject& card = widgets::Card(panelObject, cardSize);
  auto& panel = panelObject.AddComponent<WinPanelManager>();
  auto& confetti = managers.AddComponent<ConfettiManager>();
  confetti.confettiStartInterval = values.Get<float>("confettiStartInterval");
  // The card's first child: the pieces fly over the card and the dimmed game, behind every
  // text and button of the result.
  BuildConfetti(card, values, confetti);

  const float icon = values.Get<float>("headerIconSize");
  SceneObject& header = widgets::Placed(card, "HeaderIcon", {0.5f, 0}, {0, style.wideGap}, {icon, icon});
  panel.headerIcon = &header.AddComponent<Image>();
  panel.headerIcon->SetTinted(false);
  panel.headerIcon->SetRaycastTarget(false);

  const float sentenceHeight = values.Get<float>("sentenceHeight");
  SceneObject& sentence = widgets::Placed(card, "CompleteText", {0.5f, 0}, {0, style.wideGap + icon + style.gap},
                                          {cardSize.x - 2 * style.margin, sentenceHeight});
  panel.completeText = &widgets::Localized(sentence, TranslatedStatement::Level_X_NewLine_Completed, style.headerSize,
                                           true, "panel_title_text");
  widgets::TextOf(*panel.completeText).SetWrap(true);
  // A long sentence (the German daily one takes three lines) shrinks rather than spill.
  widgets::TextOf(*panel.completeText).SetMinFontSize(style.bodySize);

  // Adds up everything above the grid. With a wide gap of 24, an icon of 80, gaps of 12 and a
  // sentence of 100, the grid starts at 24 + 80 + 12 + 100 + 12 = 228.
  const float gridTop = style.wideGap + icon + style.gap + sentenceHeight + style.gap;
  panel.playerResultGrid =
      &Grid(card, values, "PlayerResult", {0.5f, 0}, {0, gridTop}, ReadGridLook(values, "grid", kGridCells));
  // Looks up the plate by the name just given to Grid, because Grid returns the inner component
  // and hiding only that would leave the plate visible. The two names must match.
  panel.playerResultContainer = card.Find("PlayerResult");
  // A match's sentence may take three lines in some languages; its grids have room below.
  const float gridsEnd = BuildMatchResult(card, panel, values, gridTop + values.Get<float>("matchResultExtraTop"));
  panel.versusStatsUi = &VersusStatsView::Build(card, gridsEnd + style.gap, cardSize.x - 2 * style.margin);

  const float size = values.Get<float>("buttonSize");
  const float iconInsetRate = values.Get<float>("buttonIconInsetRate");
  SceneObject& buttons = widgets::Strip(card, "Buttons", style.wideGap, size, style.margin, true);
  auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
  row.spacing = style.wideGap;
  // Buttons keep their own sizes in both directions; stretching them would spoil their round
  // shape.
  row.controlChildSizeAlongAxis = false;
  row.fillAcrossAxis = false;
  // Makes a round icon button: the corner radius is half the side. The primary flag selects the
  // accent colours for both face and icon. Calls add to the row in order, so the order below is
  // the order on screen.
  const auto add = [&](const std::string& name, const std::string& picture, bool primary,
                       std::function<void()> onClick) {
    const std::string face = primary ? "accent_button_bg" : "secondary_button_bg";
    const std::string ink = primary ? "accent_button_text" : "secondary_button_text";
    SceneObject& object = buttons.AddChild(name);
    object.Rect().SetSizeDelta({size, size});
    widgets::Fill(object, face, size / 2);
    Button& button = object.AddComponent<Button>();
    button.AddListener(std::move(onClick));
    widgets::Picture(widgets::Stretched(object, "Icon", size * iconInsetRate), picture, ink);
    return &button;
  };
  panel.homeButton = add("HomeButton", "pictures/icons/home", false, [&panel] { panel.HomeClicked(); });
  // The back key does what the home button does, so leaving by either follows the same path.
  panelObject.AddComponent<BackKeyTarget>([&panel] { panel.HomeClicked(); });
  panel.continueButton = add("ContinueButton", "pictures/icons/next", true, [&panel] { panel.ContinueClicked(); });
  panel.tryAgainButton = add("TryAgainButton", "pictures/icons/replay", true, [&panel] { panel.TryAgainClicked(); });
  panel.shareButton = add("ShareButton", "pictures/icons/share", true, [&panel] { panel.ShareClicked(); });
  panel.statsButton = add("StatsButton", "pictures/icons/stats", false, [&panel] { panel.StatsClicked(); });
  // A second listener on the same button. The instance is looked up at the click, not now, so the
  // statistics panel may be built after this one but must exist before the button is pressed.
  panel.statsButton->AddListener([] { StatsPanelManager::Instance->OpenPanel(); });
  // Called after the other buttons, which puts "play again" last in the row. The offset is the
  // row's own bottom gap, its height and one more gap, so the status line sits just above it.
  panel.rematch = &BuildRematch(card, buttons, values, style.wideGap + size + style.gap);
  panelObject.Hide();
  // The pointers refer to components owned by the scene: the first on the panel, the other two on
  // the managers object.
  return {&panel, &references, &confetti};
}

}  // namespace glimbo
