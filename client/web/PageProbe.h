#pragma once
// What a browser test reads of the running game to play it as a player would, from the page
// as `glimboProbe` (PageProbe.js):
//   find(path)      where the scene object at the path is: {shown, x, y, width, height} in
//                   CSS pixels of the canvas's box, so the test taps it there with the
//                   browser's own pointer and touch events; null when there is none
//   text(path)      what the label at the path says; null when it holds no label
//   children(path)  the names of the object's children ("" is the scene's root); null
//   layout()        the layout check's findings on the drawn screen (glimbo --check-layout on
//                   the desktop), one line each; "" when there is none
//   boardReady()    whether the board of a game takes letters now: its rows are built, a row
//                   takes input, no guess is being checked and no panel lies over its keys
//   drawMs(frames)  the milliseconds one drawing of the whole screen takes, the browser's
//                   painting of the canvas included, over that many drawings
// It only reads and draws: nothing it does changes the game.
namespace glimbo {

class PageProbe {
 public:
  // Makes glimboProbe available to the page; the game's scene must be running.
  static void Install();
};

}  // namespace glimbo
