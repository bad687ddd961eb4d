// The browser side of engine/render/canvas: drawing on the page's canvas through its 2D
// context, text measured by the browser's own text layout, and the content pictures as
// images made from the module's content files.
mergeInto(LibraryManager.library, {
  $glimboCanvas: {
    context: null,
    // A context of its own for measuring text, so measuring never touches the drawing's state.
    measure: null,
    measureFont: '',
    // By resource path: {image, state} (0 loading, 1 arrived, -1 cannot be read).
    pictures: null,
    // Tinted pictures by path, pixel size and colour: the picture's shape filled with the tint.
    tinted: null,
    // Tinted rasters kept at most; a resize of the page makes new sizes, so old ones are let go.
    keptTinted: 300,

    // The page's canvas: Module.canvas, else the element with the id "glimbo-canvas".
    drawing: function () {
      if (!glimboCanvas.context) {
        var canvas = Module['canvas'] || document.getElementById('glimbo-canvas');
        glimboCanvas.context = canvas.getContext('2d');
      }
      return glimboCanvas.context;
    },
    css: function (red, green, blue, alpha) {
      return 'rgba(' + Math.round(red * 255) + ',' + Math.round(green * 255) + ',' + Math.round(blue * 255) + ',' +
             alpha + ')';
    },
    newCanvas: function (width, height) {
      if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(width, height);
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      return canvas;
    },
    // Runs a drawing in the drawing buffer's own pixels, the transform untouched after it.
    inPixels: function (draw) {
      var context = glimboCanvas.context;
      context.save();
      context.setTransform(1, 0, 0, 1, 0, 0);
      draw();
      context.restore();
    },
    // The path of a rectangle with rounded corners, as the desktop's painter draws it.
    roundedRect: function (context, x, y, width, height, radius) {
      context.beginPath();
      if (radius <= 0) {
        context.rect(x, y, width, height);
        return;
      }
      context.arc(x + width - radius, y + radius, radius, -Math.PI / 2, 0);
      context.arc(x + width - radius, y + height - radius, radius, 0, Math.PI / 2);
      context.arc(x + radius, y + height - radius, radius, Math.PI / 2, Math.PI);
      context.arc(x + radius, y + radius, radius, Math.PI, 3 * Math.PI / 2);
      context.closePath();
    },
    measuring: function (font) {
      if (!glimboCanvas.measure) {
        glimboCanvas.measure = glimboCanvas.newCanvas(1, 1).getContext('2d');
        // A web font that arrives after texts were measured with a fallback changes them all.
        if (globalThis.document && document.fonts) {
          document.fonts.addEventListener('loadingdone', function () {
            _glimbo_canvas_fonts_changed();
            if (Module['glimboWake']) Module['glimboWake']();
          });
        }
      }
      if (glimboCanvas.measureFont !== font) {
        glimboCanvas.measure.font = font;
        glimboCanvas.measureFont = font;
      }
      return glimboCanvas.measure;
    },
  },

  glimbo_canvas_begin__deps: ['$glimboCanvas'],
  glimbo_canvas_begin: function (sizeOut) {
    var context = glimboCanvas.drawing();
    context.save();
    HEAPF64[sizeOut >> 3] = context.canvas.width;
    HEAPF64[(sizeOut >> 3) + 1] = context.canvas.height;
  },

  glimbo_canvas_end__deps: ['$glimboCanvas'],
  glimbo_canvas_end: function () { glimboCanvas.context.restore(); },

  glimbo_canvas_save__deps: ['$glimboCanvas'],
  glimbo_canvas_save: function () { glimboCanvas.context.save(); },

  glimbo_canvas_restore__deps: ['$glimboCanvas'],
  glimbo_canvas_restore: function () { glimboCanvas.context.restore(); },

  glimbo_canvas_set_transform__deps: ['$glimboCanvas'],
  glimbo_canvas_set_transform: function (a, b, c, d, e, f) { glimboCanvas.context.setTransform(a, b, c, d, e, f); },

  glimbo_canvas_clip__deps: ['$glimboCanvas'],
  glimbo_canvas_clip: function (x, y, width, height, radius) {
    var context = glimboCanvas.context;
    glimboCanvas.roundedRect(context, x, y, width, height, radius);
    context.clip();
  },

  glimbo_canvas_clip_pixels__deps: ['$glimboCanvas'],
  glimbo_canvas_clip_pixels: function (left, top, right, bottom) {
    var context = glimboCanvas.context;
    // The path outlives the restore: it is not part of the context's saved state.
    glimboCanvas.inPixels(function () {
      context.beginPath();
      context.rect(left, top, right - left, bottom - top);
    });
    context.clip();
  },

  glimbo_canvas_paint__deps: ['$glimboCanvas'],
  glimbo_canvas_paint: function (red, green, blue, alpha) {
    var context = glimboCanvas.context;
    glimboCanvas.inPixels(function () {
      context.fillStyle = glimboCanvas.css(red, green, blue, alpha);
      context.fillRect(0, 0, context.canvas.width, context.canvas.height);
    });
  },

  glimbo_canvas_fill__deps: ['$glimboCanvas'],
  glimbo_canvas_fill: function (x, y, width, height, radius, red, green, blue, alpha) {
    var context = glimboCanvas.context;
    glimboCanvas.roundedRect(context, x, y, width, height, radius);
    context.fillStyle = glimboCanvas.css(red, green, blue, alpha);
    context.fill();
  },

  glimbo_canvas_stroke__deps: ['$glimboCanvas'],
  glimbo_canvas_stroke: function (x, y, width, height, radius, lineWidth, red, green, blue, alpha) {
    var context = glimboCanvas.context;
    glimboCanvas.roundedRect(context, x, y, width, height, radius);
    context.lineWidth = lineWidth;
    context.strokeStyle = glimboCanvas.css(red, green, blue, alpha);
    context.stroke();
  },

  // Starts loading a picture from its content file the first time it is asked for; its state
  // (0 loading, 1 arrived, -1 cannot be read), and once arrived its own size.
  glimbo_canvas_picture__deps: ['$glimboCanvas', '$FS'],
  glimbo_canvas_picture: function (path, file, sizeOut) {
    if (!glimboCanvas.pictures) glimboCanvas.pictures = new Map();
    var key = UTF8ToString(path);
    var entry = glimboCanvas.pictures.get(key);
    if (!entry) {
      var name = UTF8ToString(file);
      entry = {image: null, state: -1};
      glimboCanvas.pictures.set(key, entry);
      var bytes;
      try {
        bytes = FS.readFile(name);
      } catch (error) {
        return -1;
      }
      var url = URL.createObjectURL(new Blob([bytes], {type: name.endsWith('.svg') ? 'image/svg+xml' : 'image/png'}));
      var arrived = function (state) {
        URL.revokeObjectURL(url);
        entry.state = state;
        _glimbo_canvas_picture_arrived();
        if (Module['glimboWake']) Module['glimboWake']();
      };
      entry.state = 0;
      entry.image = new Image();
      entry.image.onload = function () { arrived(1); };
      entry.image.onerror = function () { arrived(-1); };
      entry.image.src = url;
    }
    if (entry.state === 1) {
      HEAPF64[sizeOut >> 3] = entry.image.naturalWidth;
      HEAPF64[(sizeOut >> 3) + 1] = entry.image.naturalHeight;
    }
    return entry.state;
  },

  glimbo_canvas_draw_picture__deps: ['$glimboCanvas'],
  glimbo_canvas_draw_picture: function (path, x, y, width, height, opacity, tinted, red, green, blue, pixelWidth,
                                        pixelHeight) {
    var key = UTF8ToString(path);
    var entry = glimboCanvas.pictures && glimboCanvas.pictures.get(key);
    if (!entry || entry.state !== 1) return;
    var context = glimboCanvas.context;
    var source = entry.image;
    if (tinted) {
      if (!glimboCanvas.tinted) glimboCanvas.tinted = new Map();
      var colour = glimboCanvas.css(red, green, blue, 1);
      var tintKey = key + '|' + pixelWidth + 'x' + pixelHeight + '|' + colour;
      source = glimboCanvas.tinted.get(tintKey);
      if (!source) {
        if (glimboCanvas.tinted.size >= glimboCanvas.keptTinted) glimboCanvas.tinted.clear();
        source = glimboCanvas.newCanvas(pixelWidth, pixelHeight);
        var shape = source.getContext('2d');
        shape.drawImage(entry.image, 0, 0, pixelWidth, pixelHeight);
        shape.globalCompositeOperation = 'source-in';
        shape.fillStyle = colour;
        shape.fillRect(0, 0, pixelWidth, pixelHeight);
        glimboCanvas.tinted.set(tintKey, source);
      }
    }
    context.globalAlpha = opacity;
    context.imageSmoothingQuality = 'high';
    context.drawImage(source, x, y, width, height);
    context.globalAlpha = 1;
  },

  glimbo_canvas_text_width__deps: ['$glimboCanvas'],
  glimbo_canvas_text_width: function (font, text, length) {
    return glimboCanvas.measuring(UTF8ToString(font)).measureText(UTF8ToString(text, length)).width;
  },

  glimbo_canvas_font_metrics__deps: ['$glimboCanvas'],
  glimbo_canvas_font_metrics: function (font, out) {
    var metrics = glimboCanvas.measuring(UTF8ToString(font)).measureText('');
    HEAPF64[out >> 3] = metrics.fontBoundingBoxAscent;
    HEAPF64[(out >> 3) + 1] = metrics.fontBoundingBoxDescent;
  },

  glimbo_canvas_draw_text__deps: ['$glimboCanvas'],
  glimbo_canvas_draw_text: function (font, text, x, baseline, red, green, blue, alpha) {
    var context = glimboCanvas.context;
    context.font = UTF8ToString(font);
    context.textBaseline = 'alphabetic';
    context.textAlign = 'left';
    context.fillStyle = glimboCanvas.css(red, green, blue, alpha);
    context.fillText(UTF8ToString(text), x, baseline);
  },
});
