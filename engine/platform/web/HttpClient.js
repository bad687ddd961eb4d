// The browser side of engine/platform/web/HttpClient: one fetch per exchange, ended by an
// AbortController when its time limit runs out or the game stops it; or, on a page that waits
// for every answer, one synchronous XMLHttpRequest. Each outcome is handed to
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
    // Text fields in their order as a form, which the browser writes as the desktop's client
    // does (a name per part, no content type of its own); else bytes, not a string, so the
    // browser adds no content type either, as the desktop sends none.
    body: function (formJson, rawBody, rawLength) {
      if (!formJson) return HEAPU8.slice(rawBody, rawBody + rawLength);
      var form = new FormData();
      JSON.parse(UTF8ToString(formJson)).forEach(function (field) { form.append(field[0], field[1]); });
      return form;
    },
    statusError: function (status, statusText) {
      return status < 400 ? '' : 'HTTP ' + status + (statusText ? ' ' + statusText : '');
    },
    // The whole exchange before it returns. The answer is read as one byte per character
    // (the only way a synchronous request hands over bytes).
    exchangeNow: function (id, url, body, maxBodyBytes) {
      var request = new XMLHttpRequest();
      var status = 0;
      var bytes = new Uint8Array(0);
      var error = '';
      try {
        request.open('POST', url, false);
        request.overrideMimeType('text/plain; charset=x-user-defined');
        request.send(body);
        status = request.status;
        var text = request.responseText;
        if (text.length > maxBodyBytes) {
          error = 'Response body larger than ' + maxBodyBytes + ' bytes';
        } else {
          bytes = new Uint8Array(text.length);
          for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
          error = glimboHttp.statusError(status, request.statusText);
        }
      } catch (reason) {
        error = 'Request failed: ' + (reason && reason.message ? reason.message : String(reason));
      }
      glimboHttp.running.set(id, null);
      glimboHttp.finish(id, status, bytes, error);
    },
  },

  glimbo_http_start__deps: ['$glimboHttp', 'malloc'],
  glimbo_http_start: function (id, url, formJson, rawBody, rawLength, totalMs, maxBodyBytes, waitForAnswer) {
    var body = glimboHttp.body(formJson, rawBody, rawLength);
    if (waitForAnswer) {
      glimboHttp.exchangeNow(id, UTF8ToString(url), body, maxBodyBytes);
      return;
    }
    var init = { method: 'POST', redirect: 'follow', credentials: 'same-origin', body: body };
    var controller = new AbortController();
    init.signal = controller.signal;
    var timedOut = false;
    var timer = setTimeout(function () { timedOut = true; controller.abort(); }, totalMs);
    glimboHttp.running.set(id, controller);
    var status = 0;
    fetch(UTF8ToString(url), init)
      .then(function (response) {
        status = response.status;
        var line = glimboHttp.statusError(response.status, response.statusText);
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
