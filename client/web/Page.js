// What the module reads of its page (client/web/README.md): the options it was made with,
// and the page's word when the game cannot start.
mergeInto(LibraryManager.library, {
  // An option as an absolute address resolved against the page's own (its origin by default).
  glimbo_page_option: function (name, fallback) {
    var value = Module[UTF8ToString(name)] || UTF8ToString(fallback);
    return allocateUTF8(new URL(value, globalThis.location.href).href);
  },

  glimbo_page_failed: function (reason) {
    if (Module['onAbort']) Module['onAbort'](UTF8ToString(reason));
  },
});
