// The page's side of PageProbe.h: glimboProbe, whose questions go to the module as UTF-8 and
// whose answers come back as JSON.
mergeInto(LibraryManager.library, {
  glimbo_probe_install: function () {
    var ask = function (query, path) {
      var argument = allocateUTF8(path || '');
      var answer = query(argument);
      _free(argument);
      var text = UTF8ToString(answer);
      _free(answer);
      return JSON.parse(text);
    };
    globalThis['glimboProbe'] = {
      'find': function (path) { return ask(_glimbo_probe_find, path); },
      'text': function (path) { return ask(_glimbo_probe_text, path); },
      'children': function (path) { return ask(_glimbo_probe_children, path); },
      'layout': function () { return ask(_glimbo_probe_layout, ''); },
      'boardReady': function () { return ask(_glimbo_probe_board_ready, ''); },
      // Reading one pixel back waits until the browser has painted what was drawn.
      'drawMs': function (frames) {
        var canvas = Module['canvas'] || document.getElementById('glimbo-canvas');
        var context = canvas.getContext('2d');
        var start = performance.now();
        for (var i = 0; i < frames; ++i) {
          _glimbo_probe_draw();
          context.getImageData(0, 0, 1, 1);
        }
        return (performance.now() - start) / frames;
      },
    };
  },
});
