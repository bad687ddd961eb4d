// What a browser gives the game's storage, for its tests under node: localStorage with a
// quota in characters (keys and values, as browsers count them) that a test can lower, and a
// private window's refusal; the writes the quota refused and the page's onStorageUnavailable()
// are counted.
globalThis.localStorage = {
  items: new Map(),
  quota: 5 * 1024 * 1024,
  refusing: false,
  overQuota: 0,
  used: function () {
    var total = 0;
    this.items.forEach(function (value, key) { total += key.length + value.length; });
    return total;
  },
  getItem: function (key) {
    if (this.refusing) throw new Error('SecurityError');
    return this.items.has(key) ? this.items.get(key) : null;
  },
  setItem: function (key, value) {
    if (this.refusing) throw new Error('SecurityError');
    var old = this.items.has(key) ? key.length + this.items.get(key).length : 0;
    if (this.used() - old + key.length + value.length > this.quota) {
      this.overQuota++;
      var error = new Error('The quota has been exceeded.');
      error.name = 'QuotaExceededError';
      throw error;
    }
    this.items.set(key, String(value));
  },
  removeItem: function (key) {
    if (this.refusing) throw new Error('SecurityError');
    this.items.delete(key);
  },
};
Module['storageUnavailableCalls'] = 0;
Module['onStorageUnavailable'] = function () { Module['storageUnavailableCalls']++; };
