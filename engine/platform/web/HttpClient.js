// The browser side of engine/platform/web/HttpClient: one fetch per exchange, ended by an
// AbortController when its time limit runs out or the game stops it. Each outcome is handed to
// glimbo_http_finished, which keeps it for the client's next pump, and wakes the frame loop.
mergeInto(LibraryManager.library, {
  // A library's objects reach the module as text: the maps are made when it starts.
  $glimboHttp__postset: 'glimboHttp.running = new Map();',
  $glimboHttp: {
    finish: function (id, status, bytes, error) {
      if (!glimboHttp.running.delete(id)) return;  // stopped meanwhile
      var body = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, body);
      var errorLength = lengthBytesUTF8(error) + 1;
      var errorText = _malloc(errorLength);
      stringToUTF8(error, errorText, errorLength);
      _glimbo_http_finished(id, status, body, bytes.length, errorText);
      if (Module['glimboWake']) Module['glimboWake']();
    },
  },

  glimbo_http_start__deps: ['$glimboHttp', 'malloc'],
  glimbo_http_start: function (id, url, formJson, rawBody, rawLength, totalMs, maxBodyBytes) {
    var init = { method: 'POST', redirect: 'follow', credentials: 'same-origin' };
    if (formJson) {
      // Text fields in their order; the browser writes the multipart form as the desktop's
      // client does (a name per part, no content type of its own).
      init.body = new FormData();
      JSON.parse(UTF8ToString(formJson)).forEach(function (field) { init.body.append(field[0], field[1]); });
    } else {
      // Bytes, not a string: fetch then adds no content type, as the desktop sends none.
      init.body = HEAPU8.slice(rawBody, rawBody + rawLength);
    }
    var controller = new AbortController();
    init.signal = controller.signal;
    var timedOut = false;
    var timer = setTimeout(function () { timedOut = true; controller.abort(); }, totalMs);
    glimboHttp.running.set(id, controller);
    var status = 0;
    fetch(UTF8ToString(url), init)
      .then(function (response) {
        status = response.status;
        var line = response.status < 400 ? '' : 'HTTP ' + response.status + (response.statusText ? ' ' + response.statusText : '');
        return response.arrayBuffer().then(function (buffer) {
          if (buffer.byteLength > maxBodyBytes) {
            return { bytes: new Uint8Array(0), error: 'Response body larger than ' + maxBodyBytes + ' bytes' };
          }
          return { bytes: new Uint8Array(buffer), error: line };
        });
      })
      .then(function (outcome) {
        clearTimeout(timer);
        glimboHttp.finish(id, status, outcome.bytes, outcome.error);
      })
      .catch(function (reason) {
        clearTimeout(timer);
        var error = timedOut ? 'Operation timed out after ' + totalMs + ' milliseconds'
                             : 'Request failed: ' + (reason && reason.message ? reason.message : String(reason));
        glimboHttp.finish(id, status, new Uint8Array(0), error);
      });
  },

  glimbo_http_stop__deps: ['$glimboHttp'],
  glimbo_http_stop: function (id) {
    var controller = glimboHttp.running.get(id);
    if (!controller) return;
    glimboHttp.running.delete(id);
    controller.abort();
  },
});
