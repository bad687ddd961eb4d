// The browser side of client/web/PageLoop: the canvas, its events, and the frames.
mergeInto(LibraryManager.library, {
  $glimboPage: {
    canvas: null,
    frameAsked: false,
    timer: 0,
    firstFrameTold: false,
    token: 0,
    // Runs a frame on the next animation frame, unless one is already asked for. A hidden
    // page gets no animation frames, yet a match must go on polling: there a timer runs it
    // (which the browser slows down). A frame asked for before the page changed its
    // visibility is dropped by its token.
    wake: function () {
      if (glimboPage.frameAsked) return;
      clearTimeout(glimboPage.timer);
      glimboPage.frameAsked = true;
      var token = ++glimboPage.token;
      var run = function (time) {
        if (token === glimboPage.token) glimboPage.frame(time);
      };
      if (document.hidden) glimboPage.timer = setTimeout(function () { run(performance.now()); }, 0);
      else requestAnimationFrame(run);
    },
    frame: function (time) {
      glimboPage.frameAsked = false;
      var next = _glimbo_page_frame(time / 1000);
      if (!glimboPage.firstFrameTold) {
        glimboPage.firstFrameTold = true;
        if (Module['onFirstFrame']) Module['onFirstFrame']();
      }
      if (next === 0) glimboPage.wake();
      else if (next > 0) glimboPage.timer = setTimeout(glimboPage.wake, next * 1000);
    },
    resize: function () {
      var canvas = glimboPage.canvas;
      var box = canvas.getBoundingClientRect();
      var ratio = globalThis.devicePixelRatio || 1;
      canvas.width = Math.max(1, Math.round(box.width * ratio));
      canvas.height = Math.max(1, Math.round(box.height * ratio));
      _glimbo_page_resize(box.width, box.height, ratio);
      glimboPage.wake();
    },
    keyCodes: { Enter: 0, Backspace: 1, Escape: 2, ArrowLeft: 3, ArrowRight: 4, Tab: 5 },
  },

  glimbo_page_start__deps: ['$glimboPage', '$glimboField', 'free'],
  glimbo_page_start: function () {
    var canvas = Module['canvas'] || document.getElementById('glimbo-canvas');
    glimboPage.canvas = canvas;
    Module['glimboWake'] = glimboPage.wake;
    // For benchmarks and tests: the frames the game ran and those of them that drew.
    globalThis['glimboFrames'] = Object.freeze({
      get run() { return _glimbo_page_frames_run(); },
      get drawn() { return _glimbo_page_frames_drawn(); },
    });
    // The canvas fills its parent; taps must not scroll, zoom or select the page.
    canvas.style.display = 'block';
    canvas.style.width = '100%';
    canvas.style.height = '100%';
    canvas.style.touchAction = 'none';
    canvas.style.userSelect = 'none';
    var at = function (event, kind) {
      var box = canvas.getBoundingClientRect();
      _glimbo_page_pointer(kind, event.clientX - box.left, event.clientY - box.top);
      glimboPage.wake();
    };
    canvas.addEventListener('pointerdown', function (event) {
      if (!event.isPrimary || event.button > 0) return;
      try {
        canvas.setPointerCapture(event.pointerId);  // the release reaches the game off the canvas too
      } catch (e) {
        // a pointer the browser no longer knows: its own events still come
      }
      event.preventDefault();
      at(event, 0);
    });
    canvas.addEventListener('pointermove', function (event) { if (event.isPrimary) at(event, 1); });
    canvas.addEventListener('pointerup', function (event) {
      if (!event.isPrimary) return;
      at(event, 2);
      var box = canvas.getBoundingClientRect();
      glimboField.focusIfField(event.clientX - box.left, event.clientY - box.top);
    });
    canvas.addEventListener('pointercancel', function (event) { if (event.isPrimary) at(event, 2); });
    globalThis.addEventListener('keydown', function (event) {
      if (event.ctrlKey || event.metaKey || (event.altKey && !event.getModifierState('AltGraph'))) return;
      var code = glimboPage.keyCodes[event.key];
      if (code !== undefined) {
        _glimbo_page_key(code);
      } else if ([...event.key].length === 1) {
        // One character: a letter as the player's layout gives it (İ, ı, ä, ß, ñ ...).
        var text = allocateUTF8(event.key);
        _glimbo_page_text(text);
        _free(text);
      } else {
        return;  // dead keys, function keys: the browser's own
      }
      event.preventDefault();
      glimboPage.wake();
    });
    // The browser's paste (its keys, its menu) goes to the game's focused field, by its rules.
    document.addEventListener('paste', function (event) {
      var text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
      event.preventDefault();
      if (!text) return;
      var pasted = allocateUTF8(text);
      _glimbo_page_paste(pasted);
      _free(pasted);
      glimboPage.wake();
    });
    glimboField.attach(canvas);
    globalThis.addEventListener('resize', glimboPage.resize);
    globalThis.addEventListener('orientationchange', glimboPage.resize);
    if (globalThis.ResizeObserver) new ResizeObserver(glimboPage.resize).observe(canvas);
    document.addEventListener('visibilitychange', function () {
      glimboPage.frameAsked = false;
      glimboPage.wake();
    });
    glimboPage.resize();
  },

  glimbo_page_clear__deps: ['$glimboPage'],
  glimbo_page_clear: function (red, green, blue) {
    var canvas = glimboPage.canvas;
    var context = canvas.getContext('2d');
    context.fillStyle = 'rgb(' + Math.round(red * 255) + ',' + Math.round(green * 255) + ',' + Math.round(blue * 255) + ')';
    context.fillRect(0, 0, canvas.width, canvas.height);
  },
});
