#pragma once
// A page with no player at it (one that draws a chosen screen, as `glimbo --screenshot` does on
// the desktop) waits for each answer of the services before it goes on: once this is on, every
// request of the browser's HttpClient is answered before PostForm or PostRaw returns (a
// synchronous XMLHttpRequest, which the browser allows on a page's own thread and which holds
// the page meanwhile), and its outcome is handed over at the next Pump() as usual. Code that
// runs frames until an answer is in then plays as it does on the desktop.
//
// The browser lets a page put no time limit of its own on such a request: its own network
// limits end it. Only a page that a test or a tool opens against a service it started
// turns this on.
namespace glimbo {

void WaitForEveryAnswer(bool wait);

}  // namespace glimbo
