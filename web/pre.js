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
  // The files are read once this tab plays the tower (see tabs.js), so they are the latest.
  towerTabs.whenOwner(readStoredFiles);
});

function readStoredFiles() {
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('tower: cannot read the browser storage', err);
      Module.notice && Module.notice('This browser keeps no saves for this page: progress is lost when it closes.');
    }
    towerSync.syncedFrom = Date.now();
    if (restoreJournal()) Module['engineSyncFiles']();
    // What the game starts from: each file's time of change (tests, diagnosis).
    Module['startFiles'] = {};
    dataFiles().forEach(function (name) {
      Module['startFiles'][name] = FS.stat('/data/' + name).mtime.getTime();
    });
    if (towerTabs.mayWrite()) removeRunDependency('tower-data');  // else another tab took over meanwhile
  });
}

// One sync at a time; changes made while one runs are carried by one more. syncfs copies the
// files as they are when it runs, and the game finishes each write (written, renamed) within a
// frame, so IndexedDB only ever sees whole files, in one transaction.
var towerSync = { running: false, again: false, done: 0, failed: 0, syncedFrom: 0, journalAt: -1 };
Module['syncState'] = towerSync;
Module['engineSyncFiles'] = function () {
  if (!towerTabs.mayWrite()) return;  // another tab plays this tower now
  if (towerSync.running) {
    towerSync.again = true;
    return;
  }
  towerSync.running = true;
  var started = Date.now();
  towerTabs.whileOwner(function () { storeFiles(started); },
    function () { towerSync.running = towerSync.again = false; });
};

function storeFiles(started) {
  FS.syncfs(false, function (err) {
    towerSync.running = false;
    if (err) {
      towerSync.failed++;
      console.error('tower: saving to the browser storage failed', err);
    } else {
      towerSync.done++;
      towerSync.syncedFrom = started;
      if (towerSync.journalAt >= 0 && started >= towerSync.journalAt) dropJournal();
    }
    if (towerSync.again) {
      towerSync.again = false;
      Module['engineSyncFiles']();
    }
  });
}

// A closing page gets no time for IndexedDB's asynchronous writes, so on leaving the files changed
// since the last finished sync are also copied, in one synchronous step, to localStorage. The
// next start puts them in place and syncs; a sync that completes drops the copy.
var journalKey = 'tower-unsynced-files';

function dataFiles() {
  return FS.readdir('/data').filter(function (name) {
    return name !== '.' && name !== '..' && FS.isFile(FS.stat('/data/' + name).mode);
  });
}

function writeJournal() {
  var changed = {}, any = false;
  var names = dataFiles();
  names.forEach(function (name) {
    var st = FS.stat('/data/' + name);
    if (st.mtime.getTime() < towerSync.syncedFrom) return;
    var bytes = FS.readFile('/data/' + name), text = '';
    for (var i = 0; i < bytes.length; i += 8192) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    changed[name] = { mtime: st.mtime.getTime(), data: text };
    any = true;
  });
  try {
    if (!any) return;
    localStorage.setItem(journalKey, JSON.stringify({ names: names, changed: changed }));
    towerSync.journalAt = Date.now();
  } catch (e) {
    console.warn('tower: no room to keep the last changes while leaving', e);
  }
}

function dropJournal() {
  try {
    localStorage.removeItem(journalKey);
  } catch (e) {}
  towerSync.journalAt = -1;
}

// True when the copy brought changes IndexedDB did not have yet.
function restoreJournal() {
  var journal = null;
  try {
    journal = JSON.parse(localStorage.getItem(journalKey) || 'null');
  } catch (e) {}
  if (!journal || !journal.changed || !Array.isArray(journal.names)) return false;
  var applied = false;
  Object.keys(journal.changed).forEach(function (name) {
    if (name.indexOf('/') >= 0 || journal.names.indexOf(name) < 0) return;
    var entry = journal.changed[name], path = '/data/' + name;
    var current = FS.analyzePath(path).exists ? FS.stat(path).mtime.getTime() : -1;
    if (typeof entry.data !== 'string' || !(entry.mtime > current)) return;
    var bytes = new Uint8Array(entry.data.length);
    for (var i = 0; i < bytes.length; ++i) bytes[i] = entry.data.charCodeAt(i);
    FS.writeFile(path, bytes);
    FS.utime(path, entry.mtime, entry.mtime);
    applied = true;
  });
  if (applied) {
    // Files the game had removed or renamed by then go too (a damaged save kept aside).
    dataFiles().forEach(function (name) {
      if (journal.names.indexOf(name) < 0) FS.unlink('/data/' + name);
    });
  }
  towerSync.journalAt = 0;  // dropped by the next sync that completes
  return applied;
}

// A hidden or closing page gets no more frames: the game goes to the background (and saves) now.
function towerPageHidden() {
  if (!runtimeInitialized || !Module['_engine_page_hidden'] || !towerTabs.mayWrite()) return;
  if (!towerSync.restarting) Module['_engine_page_hidden']();
  writeJournal();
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
      Module['firstFrameAt'] = performance.now();  // since the page was asked for
      if (Module.onGameStarted) Module.onGameStarted();
    } else {
      requestAnimationFrame(waitForFrame);
    }
  }
  waitForFrame();
});

// A save goes out as a download and comes in through a file picker (the settings dialog offers
// both in the browser).
Module['engineOfferDownload'] = function (name, bytes) {
  try {
    var url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.style.display = 'none';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    return true;
  } catch (e) {
    console.error('tower: cannot offer the download', e);
    return false;
  }
};

function deliverPicked(bytes) {
  if (!bytes) {
    Module['_engine_file_picked'](0, -1);
    return;
  }
  var at = Module['_malloc'](Math.max(1, bytes.length));
  HEAPU8.set(bytes, at);
  Module['_engine_file_picked'](at, bytes.length);
  Module['_free'](at);
}

Module['enginePickFile'] = function (maxBytes) {
  var input = document.createElement('input');
  input.type = 'file';
  input.style.display = 'none';
  input.addEventListener('change', function () {
    var file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    if (file.size > maxBytes) return deliverPicked(null);
    file.arrayBuffer().then(function (buffer) { deliverPicked(new Uint8Array(buffer)); },
      function () { deliverPicked(null); });
  });
  input.addEventListener('cancel', function () { input.remove(); });
  document.body.appendChild(input);
  input.click();
};

// The game wrote new files and stopped: reload once they are stored, saving nothing on the way.
Module['engineRestart'] = function () {
  towerSync.restarting = true;
  (function reloadWhenStored() {
    if (towerSync.running || towerSync.again) return setTimeout(reloadWhenStored, 20);
    location.reload();
  })();
};
