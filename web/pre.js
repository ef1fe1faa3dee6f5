// Page side of the browser build: options from the address, the persistent /data directory kept
// in IndexedDB, a sync after every change the game makes there, and a save when the page is left.

Module['arguments'] = Module['arguments'] || [];
new URLSearchParams(location.search).forEach(function (value, key) {
  Module['arguments'].push(key, value);
});

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('tower-data');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('tower: cannot read the browser storage', err);
      Module.notice && Module.notice('This browser keeps no saves for this page: progress is lost when it closes.');
    }
    removeRunDependency('tower-data');
  });
});

// One sync at a time; changes made while one runs are carried by one more. syncfs copies the
// files as they are when it runs, and the game finishes each write (written, renamed) within a
// frame, so IndexedDB only ever sees whole files.
var towerSync = { running: false, again: false, done: 0, failed: 0 };
Module['syncState'] = towerSync;
Module['engineSyncFiles'] = function () {
  if (towerSync.running) {
    towerSync.again = true;
    return;
  }
  towerSync.running = true;
  FS.syncfs(false, function (err) {
    towerSync.running = false;
    if (err) {
      towerSync.failed++;
      console.error('tower: saving to the browser storage failed', err);
    } else {
      towerSync.done++;
    }
    if (towerSync.again) {
      towerSync.again = false;
      Module['engineSyncFiles']();
    }
  });
};

// A hidden or closing page gets no more frames: the game goes to the background (and saves) now.
function towerPageHidden() {
  if (Module['_engine_page_hidden'] && runtimeInitialized) Module['_engine_page_hidden']();
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') towerPageHidden();
});
window.addEventListener('pagehide', towerPageHidden);

// The loading bar goes once the first frame is on screen.
Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  function waitForFrame() {
    if (Module['_engine_frame_count'] && Module['_engine_frame_count']() > 0) {
      if (Module.onGameStarted) Module.onGameStarted();
    } else {
      requestAnimationFrame(waitForFrame);
    }
  }
  waitForFrame();
});
