// While a name field of the game is being edited, a real text box of the page lies over it and
// holds the focus: only an element of the page brings up a phone's on-screen keyboard and lets an
// input method compose (Chinese), which the canvas cannot. Its text goes to the field as it
// changes, and comes back cut when the field refuses some (its length limit); a composition goes
// over once it is finished. Enter and Escape leave the field as they do on the desktop. Keys
// typed in the box are its own: they do not also reach the game's keyboard handling.

var towerTextBox = null;

function towerTextBoxElement() {
  if (towerTextBox) return towerTextBox;
  var box = document.createElement('input');
  box.type = 'text';
  box.id = 'textbox';
  box.setAttribute('autocomplete', 'off');
  box.setAttribute('autocorrect', 'off');
  box.setAttribute('autocapitalize', 'words');
  box.setAttribute('enterkeyhint', 'done');
  box.spellcheck = false;
  box.style.cssText = 'position:fixed;display:none;box-sizing:border-box;margin:0;padding:0 0.3em;' +
    'border:2px solid #f0b030;border-radius:6px;background:#fffdf6;color:#000;outline:none;' +
    'font-family:sans-serif;font-weight:bold;z-index:2;';
  var deliver = function () {
    if (!Module['calledRun']) return;
    var accepted = Module['ccall']('engine_text_box_changed', 'string', ['string'], [box.value]);
    if (accepted !== box.value) box.value = accepted;
  };
  box.addEventListener('input', function (e) {
    if (!e.isComposing) deliver();
  });
  box.addEventListener('compositionend', deliver);
  box.addEventListener('keydown', function (e) {
    e.stopPropagation();
    if (e.isComposing || e.keyCode === 229) return;
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      deliver();
      Module['ccall']('engine_text_box_return', null, [], []);
    }
  });
  box.addEventListener('keypress', function (e) { e.stopPropagation(); });
  document.body.appendChild(box);
  towerTextBox = box;
  return box;
}

// Called by the game each frame the box must change: open (1) with the field's place in the
// canvas's CSS pixels, its font size and, when editing starts, its text; or closed (0).
Module['engineTextBox'] = function (open, x, y, w, h, fontPx, text) {
  var box = towerTextBoxElement();
  if (!open) {
    if (box.style.display === 'none') return;
    box.style.display = 'none';
    if (document.activeElement === box) {
      box.blur();
      if (Module['canvas']) Module['canvas'].focus({ preventScroll: true });
    }
    return;
  }
  var at = Module['canvas'] ? Module['canvas'].getBoundingClientRect() : { left: 0, top: 0 };
  box.style.left = (at.left + x) + 'px';
  box.style.top = (at.top + y) + 'px';
  box.style.width = w + 'px';
  box.style.height = h + 'px';
  box.style.fontSize = Math.max(8, fontPx) + 'px';
  if (text !== null) box.value = text;
  box.style.display = 'block';
  if (document.activeElement !== box) {
    box.focus({ preventScroll: true });
    box.setSelectionRange(box.value.length, box.value.length);
  }
};
