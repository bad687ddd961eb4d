// The browser side of engine/platform/web/AudioPlayer: Web Audio. Browsers start an audio
// context only from a player's gesture, so the context is made suspended and resumed on the
// first tap, click or key press; sounds asked for before that are not played.
mergeInto(LibraryManager.library, {
  // A library's objects reach the module as text: the maps are made when it starts.
  $glimboAudio__postset: 'glimboAudio.buffers = new Map(); glimboAudio.playing = new Set();',
  $glimboAudio: {
    context: null,
  },

  glimbo_audio_open__deps: ['$glimboAudio'],
  glimbo_audio_open: function () {
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    try {
      glimboAudio.context = new Context();
    } catch (e) {
      return 0;
    }
    var resume = function () {
      if (glimboAudio.context && glimboAudio.context.state !== 'running') glimboAudio.context.resume();
    };
    ['pointerdown', 'touchend', 'keydown'].forEach(function (kind) {
      globalThis.addEventListener(kind, resume, { capture: true, passive: true });
    });
    return 1;
  },

  glimbo_audio_close__deps: ['$glimboAudio'],
  glimbo_audio_close: function () {
    if (glimboAudio.context) glimboAudio.context.close();
    glimboAudio.context = null;
    glimboAudio.buffers.clear();
    glimboAudio.playing.clear();
  },

  // Decodes a WAV file's bytes for the clip `id`; it plays once decoding has finished.
  glimbo_audio_load__deps: ['$glimboAudio'],
  glimbo_audio_load: function (id, bytes, length) {
    if (!glimboAudio.context) return;
    var data = HEAPU8.slice(bytes, bytes + length).buffer;
    glimboAudio.context.decodeAudioData(data, function (buffer) { glimboAudio.buffers.set(id, buffer); },
                                        function () { /* an undecodable file stays silent */ });
  },

  glimbo_audio_play__deps: ['$glimboAudio'],
  glimbo_audio_play: function (id, volume) {
    var context = glimboAudio.context;
    var buffer = glimboAudio.buffers.get(id);
    if (!context || !buffer || context.state !== 'running') return;
    var source = context.createBufferSource();
    source.buffer = buffer;
    var gain = context.createGain();
    gain.gain.value = volume;
    source.connect(gain).connect(context.destination);
    glimboAudio.playing.add(source);
    source.onended = function () { glimboAudio.playing.delete(source); };
    source.start();
  },

  glimbo_audio_stop_all__deps: ['$glimboAudio'],
  glimbo_audio_stop_all: function () {
    glimboAudio.playing.forEach(function (source) { source.stop(); });
    glimboAudio.playing.clear();
  },

  glimbo_audio_playing__deps: ['$glimboAudio'],
  glimbo_audio_playing: function () {
    return glimboAudio.playing.size;
  },
});
