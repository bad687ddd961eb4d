// What the module reads of its page and tells it (client/web/README.md): the options it was
// made with, that a chosen screen is drawn, and the page's word when the game cannot start.
mergeInto(LibraryManager.library, {
  // An option as an absolute address resolved against the page's own (its origin by default).
  glimbo_page_option: function (name, fallback) {
    var value = Module[UTF8ToString(name)] || UTF8ToString(fallback);
    return allocateUTF8(new URL(value, globalThis.location.href).href);
  },

  // A text option as given, or null without one.
  glimbo_page_text_option: function (name) {
    var value = Module[UTF8ToString(name)];
    return typeof value === 'string' ? allocateUTF8(value) : 0;
  },

  glimbo_page_screen_ready: function () {
    if (Module['onScreenReady']) Module['onScreenReady']();
  },

  glimbo_page_failed: function (reason) {
    if (Module['onAbort']) Module['onAbort'](UTF8ToString(reason));
  },
});
