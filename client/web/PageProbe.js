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
    };
  },
});
