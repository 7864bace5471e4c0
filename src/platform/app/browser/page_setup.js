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

  // The driver: one command line in, its reply line out, as on the game's standard input.
  Module.onRuntimeInitialized = function () {
    var command = Module.cwrap('flatlife_command', 'string', ['string']);
    window.flatlife = window.flatlife || {};
    window.flatlife.command = function (line) { return command(String(line)); };
  };
})();
