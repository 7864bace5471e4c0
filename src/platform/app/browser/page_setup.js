// The page's side of the engine, run before the game starts: the data folder in the browser's
// storage, the audio started by the first touch, click or key, screenshots handed out as
// downloads, and the driver for whoever drives the page.
(function () {
  'use strict';
  var dataFolder = '/data';

  // The saved game is read from storage before main() runs, so the store opens what was kept.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('data-folder');
    FS.syncfs(true, function (error) {
      if (error) console.warn('flatlife: the saved game could not be read: ' + error);
      removeRunDependency('data-folder');
    });
  });

  function changedSince(path, since) {
    var stat = FS.stat(path);
    if (stat.mtime.getTime() >= since) return true;
    if (!FS.isDir(stat.mode)) return false;
    var names = FS.readdir(path);
    for (var i = 0; i < names.length; ++i) {
      if (names[i] !== '.' && names[i] !== '..' && changedSince(path + '/' + names[i], since)) return true;
    }
    return false;
  }

  // Writes the folder back to storage: always when forced, else only when a file in it changed
  // since the last write-back began. One write-back runs at a time; asks meanwhile join the next.
  var syncing = false;
  var again = false;
  var lastSync = 0;
  Module.syncDataFolder = function (force) {
    if (syncing) {
      again = true;
      return;
    }
    if (!force && !changedSince(dataFolder, lastSync)) return;
    syncing = true;
    var started = Date.now();
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) {
        console.warn('flatlife: the game could not be saved to the browser\'s storage: ' + error);
      } else {
        lastSync = started;
      }
      if (again) {
        again = false;
        Module.syncDataFolder(true);
      }
    });
  };

  // A page may be closed without another word once hidden: everything is kept on the way out.
  function keepEverything() {
    if (Module._flatlife_page_hidden) Module._flatlife_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') keepEverything();
  });
  window.addEventListener('pagehide', keepEverything);

  // Browsers start sound only after the player has touched, clicked or pressed something; a
  // touch counts only when it ends. Every such event tries until the sound runs.
  function resumeAudio() {
    if (typeof AL === 'undefined' || !AL.contexts) return;
    for (var id in AL.contexts) {
      var context = AL.contexts[id];
      if (context && context.audioCtx && context.audioCtx.state === 'suspended') context.audioCtx.resume();
    }
  }
  ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function (name) {
    document.addEventListener(name, resumeAudio, true);
  });

  // A screenshot is offered as a download and leaves the page's file system again.
  Module.offerDownload = function (path) {
    var bytes = FS.readFile(path);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], {type: 'image/png'}));
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
    FS.unlink(path);
  };

  // Full screen, for the whole page (the canvas fills it, and the phone's keyboard input lives
  // beside it). A browser grants it only soon after a touch, click or key; when it refuses the
  // game's ask, the next touch, click or key asks again from within its handler.
  var fullScreenWanted = null;
  function fullScreenElement() { return document.fullscreenElement || document.webkitFullscreenElement || null; }
  function askFullScreen(on) {
    fullScreenWanted = null;
    if (on === !!fullScreenElement()) return;
    var page = document.documentElement;
    var asked = on ? (page.requestFullscreen ? page.requestFullscreen({navigationUI: 'hide'}) : page.webkitRequestFullscreen())
                   : (document.exitFullscreen ? document.exitFullscreen() : document.webkitExitFullscreen());
    if (asked && asked.catch) {
      asked.catch(function () {
        if (on) fullScreenWanted = true;
      });
    }
  }
  Module.setFullScreen = askFullScreen;
  Module.fullScreen = function () { return !!fullScreenElement() || fullScreenWanted === true; };
  ['touchend', 'click', 'keyup'].forEach(function (name) {
    document.addEventListener(name, function () {
      if (fullScreenWanted !== null) askFullScreen(fullScreenWanted);
    }, true);
  });

  // The phone's own keyboard for a field a finger focused: a hidden input takes the focus, so the
  // phone's browser brings up its keyboard, and every change to the input goes to the game as the
  // code points erased from its end and the text added after them. The game's field has its caret
  // at the end, as the input has; after a frame the input takes the field's text where the two
  // differ (the field refused a letter, or the game wrote the text).
  var keys = null;
  var keysWanted = false;
  var keysText = '';
  var composing = false;

  function keyboardInput() {
    if (keys) return keys;
    keys = document.createElement('input');
    keys.id = 'screen-keyboard';
    keys.type = 'text';
    keys.setAttribute('autocomplete', 'off');
    keys.setAttribute('autocorrect', 'off');
    keys.setAttribute('autocapitalize', 'off');
    keys.setAttribute('spellcheck', 'false');
    keys.setAttribute('enterkeyhint', 'done');
    keys.setAttribute('aria-hidden', 'true');
    // Out of sight but focusable; 16 px, so a phone does not zoom the page in on it.
    keys.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
        'margin:0;font-size:16px;pointer-events:none;caret-color:transparent;background:transparent;color:transparent';
    keys.addEventListener('compositionstart', function () { composing = true; });
    keys.addEventListener('compositionend', function () { composing = false; });
    keys.addEventListener('input', function () {
      var before = Array.from(keysText);
      var after = Array.from(keys.value);
      var same = 0;
      while (same < before.length && same < after.length && before[same] === after[same]) ++same;
      keysText = keys.value;
      Module.ccall('flatlife_keyboard_typed', null, ['number', 'string', 'string'],
                   [before.length - same, after.slice(same).join(''), keysText]);
    });
    document.body.appendChild(keys);
    return keys;
  }

  // The keys typed into the hidden input are the input's, never the game's keys as well: the
  // window's key handlers (which would type them a second time) do not hear them. Enter and escape
  // end the edit as in the window.
  ['keydown', 'keypress', 'keyup'].forEach(function (name) {
    window.addEventListener(name, function (e) {
      if (!keys || e.target !== keys) return;
      e.stopImmediatePropagation();
      if (name !== 'keydown' || e.isComposing) return;
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        Module.ccall('flatlife_keyboard_pressed', null, ['number'], [e.key === 'Enter' ? 1 : 0]);
      }
    }, true);
  });

  Module.showScreenKeyboard = function (text, amount) {
    var input = keyboardInput();
    keysWanted = true;
    input.setAttribute('inputmode', amount ? 'decimal' : 'text');
    input.value = keysText = text;
    if (document.activeElement !== input) input.focus({preventScroll: true});
    input.setSelectionRange(input.value.length, input.value.length);
  };
  Module.hideScreenKeyboard = function () {
    keysWanted = false;
    if (keys && document.activeElement === keys) keys.blur();
  };
  Module.screenKeyboardText = function (text) {
    if (!keys || composing) return false;
    keys.value = keysText = text;
    keys.setSelectionRange(text.length, text.length);
    return true;
  };
  // A phone's browser may show its keyboard only for a focus given while a touch is handled: a
  // touch on the page while the game still wants the keyboard (the player put the phone's away
  // and taps the field again) focuses the input again there.
  Module.canvas.addEventListener('touchend', function () {
    if (keysWanted && keys && document.activeElement !== keys) keys.focus({preventScroll: true});
  });

  // The driver: one command line in, its reply line out, as on the game's standard input.
  Module.onRuntimeInitialized = function () {
    var command = Module.cwrap('flatlife_command', 'string', ['string']);
    window.flatlife = window.flatlife || {};
    window.flatlife.command = function (line) { return command(String(line)); };
  };
})();
