// The browser side of engine/platform/web/WebNotificationPresenter.
mergeInto(LibraryManager.library, {
  $glimboNotifications: {
    shown: [],
    asking: false,
    api: function () {
      return typeof Notification !== 'undefined' ? Notification : null;
    },
  },

  // 0 pending (being asked), 1 granted, 2 denied (or no way to show one).
  glimbo_notifications_permission__deps: ['$glimboNotifications'],
  glimbo_notifications_permission: function () {
    var api = glimboNotifications.api();
    if (!api) return 2;
    if (api.permission === 'granted') return 1;
    if (api.permission === 'denied') return 2;
    return glimboNotifications.asking ? 0 : 2;
  },

  // Puts the browser's question once; returns whether it was put.
  glimbo_notifications_ask__deps: ['$glimboNotifications'],
  glimbo_notifications_ask: function () {
    var api = glimboNotifications.api();
    if (!api || api.permission !== 'default' || glimboNotifications.asking) return 0;
    glimboNotifications.asking = true;
    var done = function () {
      glimboNotifications.asking = false;
      if (Module['glimboWake']) Module['glimboWake']();
    };
    try {
      var answer = api.requestPermission(done);
      if (answer && answer.then) answer.then(done, done);
    } catch (e) {
      done();
    }
    return 1;
  },

  glimbo_notifications_show__deps: ['$glimboNotifications'],
  glimbo_notifications_show: function (title, text, iconSvg) {
    var api = glimboNotifications.api();
    if (!api || api.permission !== 'granted') return 0;
    var svg = UTF8ToString(iconSvg);
    var icon = svg ? 'data:image/svg+xml,' + encodeURIComponent(svg) : undefined;
    try {
      var shown = new api(UTF8ToString(title), { body: UTF8ToString(text), icon: icon });
      glimboNotifications.shown.push(shown);
      return 1;
    } catch (e) {
      return 0;  // a browser that shows notifications only from a service worker
    }
  },

  glimbo_notifications_close_all__deps: ['$glimboNotifications'],
  glimbo_notifications_close_all: function () {
    glimboNotifications.shown.forEach(function (shown) { shown.close(); });
    glimboNotifications.shown = [];
  },
});
