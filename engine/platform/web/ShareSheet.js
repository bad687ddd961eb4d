// The browser side of engine/platform/web/ShareSheet: the Web Share API where the browser has
// it, else the clipboard; each copy is told to the game through glimbo_share_copied.
mergeInto(LibraryManager.library, {
  $glimboShare: {
    copy: function (text) {
      var copied = function () {
        _glimbo_share_copied();
        if (Module['glimboWake']) Module['glimboWake']();
      };
      if (typeof navigator === 'undefined' || !navigator.clipboard) return;
      navigator.clipboard.writeText(text).then(copied, function () { /* refused: nothing was copied */ });
    },
  },

  glimbo_share_text__deps: ['$glimboShare'],
  glimbo_share_text: function (textPointer) {
    var text = UTF8ToString(textPointer);
    if (typeof navigator !== 'undefined' && navigator.share) {
      navigator.share({ text: text }).catch(function (reason) {
        // The player closing the sheet is an answer; a sheet that cannot open is not.
        if (!reason || reason.name !== 'AbortError') glimboShare.copy(text);
      });
      return;
    }
    glimboShare.copy(text);
  },

  glimbo_share_open: function (address) {
    var url;
    try {
      url = new URL(UTF8ToString(address));
    } catch (e) {
      return 0;
    }
    // Only web addresses: another scheme could run something on the player's device.
    if (url.protocol !== 'http:' && url.protocol !== 'https:') return 0;
    if (globalThis.open) globalThis.open(url.href, '_blank', 'noopener');
    return 1;
  },
});
