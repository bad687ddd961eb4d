// The browser side of engine/platform/web/WebStorage: localStorage by key, with byte strings
// kept one byte to one character, and this page's memory where the browser refuses.
mergeInto(LibraryManager.library, {
  // A library's objects reach the module as text: the maps are made when it starts.
  $glimboStorage__postset: 'glimboStorage.memory = new Map();',
  $glimboStorage: {
    refused: false,
    memoryOnly: false,
    bytesToString: function (pointer, length) {
      var text = '';
      for (var i = 0; i < length; i += 8192) {
        text += String.fromCharCode.apply(null, HEAPU8.subarray(pointer + i, pointer + Math.min(length, i + 8192)));
      }
      return text;
    },
    storage: function () {
      if (glimboStorage.memoryOnly) return null;
      try {
        return globalThis.localStorage || null;
      } catch (e) {
        return null;  // a private window may refuse even to hand it out
      }
    },
    refuse: function () {
      if (glimboStorage.refused) return;
      glimboStorage.refused = true;
      if (Module['onStorageUnavailable']) Module['onStorageUnavailable']();
    },
  },

  glimbo_storage_get__deps: ['$glimboStorage', 'malloc'],
  glimbo_storage_get: function (keyPointer, keyLength, lengthOut) {
    var key = glimboStorage.bytesToString(keyPointer, keyLength);
    var value = glimboStorage.memory.get(key);
    if (value === undefined) {
      var storage = glimboStorage.storage();
      try {
        value = storage ? storage.getItem(key) : null;
      } catch (e) {
        value = null;
      }
    }
    if (value === null || value === undefined) return 0;
    var pointer = _malloc(value.length + 1);
    for (var i = 0; i < value.length; ++i) HEAPU8[pointer + i] = value.charCodeAt(i);
    HEAP32[lengthOut >> 2] = value.length;
    return pointer;
  },

  glimbo_storage_set__deps: ['$glimboStorage'],
  glimbo_storage_set: function (keyPointer, keyLength, valuePointer, valueLength) {
    var key = glimboStorage.bytesToString(keyPointer, keyLength);
    var value = glimboStorage.bytesToString(valuePointer, valueLength);
    var storage = glimboStorage.storage();
    if (glimboStorage.memoryOnly) {
      glimboStorage.memory.set(key, value);
      return;
    }
    try {
      if (!storage) throw new Error('no storage');
      storage.setItem(key, value);
      glimboStorage.memory.delete(key);
    } catch (e) {
      glimboStorage.memory.set(key, value);
      glimboStorage.refuse();
    }
  },

  glimbo_storage_remove__deps: ['$glimboStorage'],
  glimbo_storage_remove: function (keyPointer, keyLength) {
    var key = glimboStorage.bytesToString(keyPointer, keyLength);
    glimboStorage.memory.delete(key);
    var storage = glimboStorage.storage();
    try {
      if (storage) storage.removeItem(key);
    } catch (e) {
      // Nothing was kept there that could be read back.
    }
  },

  glimbo_storage_keep_in_memory__deps: ['$glimboStorage'],
  glimbo_storage_keep_in_memory: function () {
    glimboStorage.memoryOnly = true;
  },

  glimbo_storage_was_refused__deps: ['$glimboStorage'],
  glimbo_storage_was_refused: function () {
    return glimboStorage.refused ? 1 : 0;
  },
});
