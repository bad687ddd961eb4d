// The browser side of client/web/PageTextField: the hidden input that stands for the game's
// focused text field, so a phone shows its keyboard and the browser its paste.
mergeInto(LibraryManager.library, {
  $glimboField: {
    input: null,
    canvas: null,
    composing: false,
    // Made when the page loop starts, beside the canvas. Invisible: the game draws the field.
    // Its text is 16 px, below which some phones zoom the page in on focus.
    attach: function (canvas) {
      var input = document.createElement('input');
      input.type = 'text';
      var attributes = {autocomplete: 'off', autocapitalize: 'off', autocorrect: 'off', spellcheck: 'false',
                        enterkeyhint: 'done', 'aria-label': 'Glimbo'};
      Object.keys(attributes).forEach(function (name) { input.setAttribute(name, attributes[name]); });
      Object.assign(input.style, {
        position: 'fixed', left: '-10000px', top: '0', width: '1px', height: '1px', margin: '0', padding: '0',
        border: '0', outline: 'none', opacity: '0', background: 'transparent', color: 'transparent',
        caretColor: 'transparent', fontSize: '16px',
      });
      input.addEventListener('input', glimboField.edited);
      input.addEventListener('compositionstart', function () { glimboField.composing = true; });
      // What the field holds may have been shown while the keyboard composed: the whole text
      // once more.
      input.addEventListener('compositionend', function () {
        glimboField.composing = false;
        glimboField.edited();
      });
      (canvas.parentNode || document.body).appendChild(input);
      glimboField.input = input;
      glimboField.canvas = canvas;
    },
    // Puts the input at a box given in CSS pixels of the canvas's box.
    place: function (x, y, width, height) {
      var canvasBox = glimboField.canvas.getBoundingClientRect();
      var style = glimboField.input.style;
      style.left = canvasBox.left + x + 'px';
      style.top = canvasBox.top + y + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
    },
    edited: function () {
      var text = allocateUTF8(glimboField.input.value);
      _glimbo_page_field_edited(text);
      _free(text);
      if (Module['glimboWake']) Module['glimboWake']();
    },
    // Inside a tap's own event, the only moment a phone lets a page bring up its keyboard. The
    // input waits where the tap was, so a browser that brings the focused input into view
    // above its keyboard brings the field; the next frame lays it over the field.
    focusIfField: function (x, y) {
      var input = glimboField.input;
      if (!input || !_glimbo_page_field_at(x, y)) return;
      glimboField.place(x, y, 1, 1);
      input.focus({preventScroll: true});
    },
  },

  glimbo_field_show__deps: ['$glimboField'],
  glimbo_field_show: function (text, limit, x, y, width, height) {
    var input = glimboField.input;
    if (!input) return;
    glimboField.place(x, y, width, height);
    if (limit > 0) input.maxLength = limit;
    else input.removeAttribute('maxlength');
    // Changing the text under a word being composed would break the composition.
    if (!glimboField.composing) input.value = UTF8ToString(text);
    if (document.activeElement !== input) input.focus({preventScroll: true});
  },

  glimbo_field_hide__deps: ['$glimboField'],
  glimbo_field_hide: function () {
    var input = glimboField.input;
    if (!input) return;
    input.blur();
    input.value = '';
    input.style.left = '-10000px';
  },
});
