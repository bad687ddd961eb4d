// The browser side of engine/platform/web/NetworkReachability.
mergeInto(LibraryManager.library, {
  glimbo_network_reachable: function (url) {
    var host = '';
    try {
      host = new URL(UTF8ToString(url), globalThis.location ? globalThis.location.href : undefined).hostname;
    } catch (e) {
      // Not an address: only the browser's own answer is left.
    }
    if (host === 'localhost' || host.endsWith('.localhost') || host === '[::1]' || /^127\./.test(host)) return 1;
    return typeof navigator === 'undefined' || navigator.onLine !== false ? 1 : 0;
  },
  glimbo_network_online: function () {
    return typeof navigator === 'undefined' || navigator.onLine !== false ? 1 : 0;
  },
});
