// One tab at a time plays the tower of a browser profile. The tab holding the page's Web Lock
// reads and writes /data; a tab opened while another holds it starts nothing, says so and offers
// to play here. Asked over a BroadcastChannel, the holder saves, waits until the save is in
// IndexedDB, stops its game and answers; only then does the asking tab take the lock (it steals it
// from the stopped holder) and read the files. A holder that closes lets go by itself: the tab
// that waited longest starts. A holder that does not answer (a frozen page) has the lock taken
// from it after a while, and stops writing as soon as it runs again.
var towerTabs = (function () {
  var lockName = 'tower-data';
  var answerWaitMs = 5000;
  var id = typeof crypto !== 'undefined' && crypto.randomUUID ? crypto.randomUUID()
    : String(Date.now() + performance.now());
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('tower-tabs') : null;
  var locks = typeof navigator !== 'undefined' && navigator.locks;
  var state = { owner: false, stopped: false, started: false };
  var startGame = null;
  var askedAt = 0;
  var clientId = null;  // this tab's name in the lock manager's answers
  var takeOverKey = 'tower-take-over';

  // The page's own texts, in the device's language (the game's own choice is not read yet).
  var texts = {
    taken: 'This tower is open in another tab.',
    takenHint: 'Playing here saves the tower in the other tab and goes on with it here.',
    playHere: 'Play here',
    asking: 'Saving the tower in the other tab…',
    movedAway: 'This tower is now open in another tab. Everything you did here is saved.',
  };
  if (/^zh\b/i.test((typeof navigator !== 'undefined' && navigator.language) || '')) {
    texts = {
      taken: '这座大楼已在另一个标签页中打开。',
      takenHint: '在这里玩会先保存另一个标签页中的大楼，然后在这里接着玩。',
      playHere: '在这里玩',
      asking: '正在保存另一个标签页中的大楼…',
      movedAway: '这座大楼现在在另一个标签页中打开。你在这里的进度都已保存。',
    };
  }

  // ---- the notice over the page --------------------------------------------------------------
  var panel = null, panelText = null, panelHint = null, panelButton = null;
  function showPanel(text, buttonText, onClick, hint) {
    if (!panel) {
      var style = document.createElement('style');
      style.textContent =
        '#tab-notice { position: fixed; inset: 0; display: flex; align-items: center; justify-content: center;' +
        ' background: rgba(0, 0, 0, 0.8); z-index: 10; }' +
        '#tab-notice > div { max-width: min(80vw, 360px); padding: 20px 24px; border-radius: 10px;' +
        ' background: #2b2140; color: #fff; font: 17px/1.4 sans-serif; text-align: center; }' +
        '#tab-notice .hint { margin: 10px 0 0; font-size: 14px; color: #cbc3dc; }' +
        '#tab-notice button { margin-top: 16px; min-width: 60%; min-height: 48px; border: 0; border-radius: 8px;' +
        ' background: #f0b030; color: #221; font: bold 17px sans-serif; cursor: pointer; }' +
        '#tab-notice button:disabled { opacity: 0.5; cursor: default; }';
      document.head.appendChild(style);
      panel = document.createElement('div');
      panel.id = 'tab-notice';
      panel.setAttribute('role', 'alertdialog');
      var box = document.createElement('div');
      panelText = document.createElement('p');
      panelText.className = 'message';
      panelText.style.margin = '0';
      panelHint = document.createElement('p');
      panelHint.className = 'hint';
      panelButton = document.createElement('button');
      box.appendChild(panelText);
      box.appendChild(panelHint);
      box.appendChild(panelButton);
      panel.appendChild(box);
      document.body.appendChild(panel);
    }
    panelText.textContent = text;
    panelHint.textContent = hint || '';
    panelHint.style.display = hint ? '' : 'none';
    panelButton.textContent = buttonText || '';
    panelButton.style.display = buttonText ? '' : 'none';
    panelButton.disabled = !onClick;
    panelButton.onclick = onClick || null;
    panel.style.display = 'flex';
    var loading = document.getElementById('loading');
    if (loading && !state.started) loading.style.visibility = 'hidden';
  }
  function hidePanel() {
    if (panel) panel.style.display = 'none';
    var loading = document.getElementById('loading');
    if (loading) loading.style.visibility = '';
  }

  // ---- holding the lock ------------------------------------------------------------------------
  // Holds the lock until the page goes; a lock taken from this tab stops its writing at once.
  function hold(lock) {
    if (!lock) return null;
    if (locks.query) {
      locks.query().then(function (snapshot) {
        snapshot.held.forEach(function (l) {
          if (l.name === lockName) clientId = l.clientId;
        });
      });
    }
    becomeOwner();
    return new Promise(function () {});
  }
  function request(options) {
    locks.request(lockName, options || {}, hold).catch(function (e) {
      if (e && e.name === 'AbortError') stopWriting(false);
    });
  }
  function becomeOwner() {
    if (state.owner && !state.stopped) return;
    state.owner = true;
    if (state.stopped) return;  // a stopped tab never starts again without a reload
    hidePanel();
    if (!state.started && startGame) {
      state.started = true;
      startGame();
    }
  }

  // ---- handing the tower over ------------------------------------------------------------------
  function pageIsRunning() {
    return typeof runtimeInitialized !== 'undefined' && runtimeInitialized;
  }
  // Calls `done(stored)` once no sync runs any more; `stored`: none of them failed.
  function whenStored(done) {
    var sync = Module['syncState'], failed = sync ? sync.failed : 0;
    (function check() {
      if (sync && (sync.running || sync.again)) return setTimeout(check, 20);
      done(!sync || sync.failed === failed);
    })();
  }
  // The game saves (a hidden page already has), its frames stop and nothing more reaches
  // IndexedDB from this tab. `asked`: another tab asked, and hears once the save is stored.
  function stopWriting(asked) {
    if (state.stopped) {
      if (asked) answerStopped();
      return;
    }
    if (asked && pageIsRunning() && Module['_engine_page_hidden']) Module['_engine_page_hidden']();
    if (Module['pauseMainLoop']) Module['pauseMainLoop']();
    state.stopping = true;
    whenStored(function (stored) {
      state.stopped = true;
      state.stopping = false;
      // Everything the journal held is in IndexedDB now; a copy left behind would be older than
      // what the next tab writes.
      if (stored && typeof dropJournal === 'function') dropJournal();
      showPanel(texts.movedAway, texts.playHere, playHereAgain);
      if (asked) answerStopped();
    });
  }
  function answerStopped() {
    if (channel) channel.postMessage({ type: 'stopped', from: id });
  }
  function playHereAgain() {
    try {
      sessionStorage.setItem(takeOverKey, '1');
    } catch (e) {}
    location.reload();
  }
  function askToPlayHere() {
    askedAt = Date.now();
    showPanel(texts.asking, texts.playHere, null);
    if (!channel) return request({ steal: true });
    channel.postMessage({ type: 'take-over', from: id });
    setTimeout(function () {
      if (!state.owner && askedAt && Date.now() - askedAt >= answerWaitMs) request({ steal: true });
    }, answerWaitMs);
  }
  if (channel) {
    channel.onmessage = function (event) {
      var m = event.data || {};
      if (m.type === 'take-over' && m.from !== id && state.owner && !state.stopping) stopWriting(true);
      // The holder has stored everything and stopped: take the lock from it.
      else if (m.type === 'stopped' && askedAt && !state.owner) {
        askedAt = 0;
        request({ steal: true });
      }
    };
  }

  // Calls `write` if this tab still holds the lock, as the lock manager answers now: a tab busy
  // for a while may have had it taken without having run since (its first frame could save before
  // the news arrives). Otherwise this tab stops, and `otherwise` runs.
  function whileOwner(write, otherwise) {
    if (state.stopped) return otherwise();
    if (!locks || !locks.query) return write();
    locks.query().then(function (snapshot) {
      var mine = snapshot.held.some(function (l) {
        return l.name === lockName && (!clientId || l.clientId === clientId);
      });
      if (mine && !state.stopped) return write();
      otherwise();
      stopWriting(false);
    }, write);
  }

  // Calls `start` once this tab holds the tower (at once when it is free).
  function whenOwner(start) {
    startGame = start;
    if (!locks) {
      console.warn('tower: this browser cannot tell tabs apart; two tabs of the game would both save');
      return becomeOwner();
    }
    var wantIt = false;
    try {
      wantIt = sessionStorage.getItem(takeOverKey) === '1';
      sessionStorage.removeItem(takeOverKey);
    } catch (e) {}
    locks.request(lockName, { ifAvailable: true }, function (lock) {
      if (lock) return hold(lock);
      // Another tab plays: wait in line (it may close), or take it over on request.
      showPanel(texts.taken, texts.playHere, askToPlayHere, texts.takenHint);
      request();
      if (wantIt) askToPlayHere();
      return null;
    }).catch(function (e) {
      if (e && e.name === 'AbortError') stopWriting(false);
    });
  }

  return {
    whenOwner: whenOwner,
    // Whether this tab may write to IndexedDB and the journal (until it has handed over).
    mayWrite: function () { return !state.stopped; },
    whileOwner: whileOwner,
    state: state,
  };
})();
Module['towerTabs'] = towerTabs;
