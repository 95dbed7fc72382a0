// The saved settings in the browser: the data folder (/data, given to the game as TPS_DATA_DIR) is a file
// system in memory over the page's IndexedDB. It is filled from IndexedDB before the game starts, and the
// game carries its writes back (StorageSync::Request: after each commit that changed something, and when
// the page is hidden). A carry takes a few hundred milliseconds, so a tab closed during one would lose the
// last commit: every commit also goes at once into a journal in localStorage (the game's
// BrowserJournalShelf), which a carry's success trims and the next start replays (docs/web.md).
var tpsJournalPrefix = 'tps-commit:';
Module['tpsStorage'] = { busy: false, again: false, carried: 0, failed: 0, readFailed: false, known: {},
                         covered: 0 };

// Every file and folder under /data as the game left it, but SQLite's shared-memory index (rebuilt from
// the log when the file opens; a stale one is never worth keeping).
function tpsDataEntries() {
  var entries = {};
  var folders = ['/data'];
  while (folders.length) {
    var folder = folders.pop();
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..' || /-shm$/.test(name)) return;
      var path = folder + '/' + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) folders.push(path);
      entries[path] = stat;
    });
  }
  return entries;
}

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  ENV['TPS_DATA_DIR'] = '/data';
  addRunDependency('tps-storage');
  FS.syncfs(true, function (error) {
    var state = Module['tpsStorage'];
    if (error) {
      // Carrying this session's files would write a new player over the saved one.
      state.readFailed = true;
      console.error('storage: the saved settings could not be read from IndexedDB (' + error +
                    '); they are kept there untouched and nothing of this session is saved');
    } else {
      var entries = tpsDataEntries();
      for (var path in entries) state.known[path] = entries[path].mtime.getTime();
    }
    removeRunDependency('tps-storage');
  });
});

Module['tpsJournal'] = {
  usable: function () {
    try {
      return !Module['tpsStorage'].readFailed && typeof localStorage !== 'undefined' && localStorage !== null;
    } catch (error) {
      return false;  // storage turned off for the page
    }
  },
  put: function (number, text) {
    var state = Module['tpsStorage'];
    state.covered = Math.max(state.covered, number);
    try {
      localStorage.setItem(tpsJournalPrefix + number, text);
      return 1;
    } catch (error) {
      return 0;
    }
  },
  entries: function () {
    var list = [];
    for (var i = 0; i < localStorage.length; ++i) {
      var key = localStorage.key(i);
      if (key.lastIndexOf(tpsJournalPrefix, 0) !== 0) continue;
      var number = Number(key.slice(tpsJournalPrefix.length));
      if (Number.isSafeInteger(number) && number > 0) list.push([number, localStorage.getItem(key)]);
    }
    list.sort(function (a, b) { return a[0] - b[0]; });
    return JSON.stringify(list);
  },
  drop: function (number) {
    localStorage.removeItem(tpsJournalPrefix + number);
  },
};

// One carry: the whole folder as it is now, read in one go (no game frame runs in between, so the
// database, its log and the journal's mark agree), in one IndexedDB transaction, which either lands whole
// or not at all. Only files changed since the last carry are written; files gone are deleted.
function tpsCarry(db) {
  var state = Module['tpsStorage'];
  var now = Date.now();
  var entries = tpsDataEntries();
  var covered = state.covered;
  var sent = {};
  var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite', { durability: 'strict' });
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  var failure = null;
  try {
    for (var path in entries) {
      var stat = entries[path];
      var time = stat.mtime.getTime();
      if (state.known[path] !== time) {
        var entry = { 'timestamp': stat.mtime, 'mode': stat.mode };
        if (!FS.isDir(stat.mode)) entry['contents'] = FS.readFile(path);
        store.put(entry, path);
      }
      // A file written again within this millisecond would look unchanged: it goes again next time.
      sent[path] = time >= now ? -1 : time;
    }
    for (var known in state.known)
      if (!(known in sent)) store.delete(known);
  } catch (thrown) {
    // Half a carry must never land.
    failure = thrown;
    transaction.abort();
  }
  var finished = function (error) {
    state.busy = false;
    if (error) {
      state.failed++;
      console.error('storage: the saved settings could not be written to IndexedDB (' + error +
                    '); the journal keeps the last changes');
    } else {
      state.carried++;
      state.known = sent;
      var list = JSON.parse(Module['tpsJournal'].entries());
      for (var i = 0; i < list.length && list[i][0] <= covered; ++i) Module['tpsJournal'].drop(list[i][0]);
    }
    if (state.again) {
      state.again = false;
      Module['tpsSyncStorage']();
    }
  };
  transaction.oncomplete = function () { finished(null); };
  transaction.onabort = function () { finished(failure || transaction.error || 'aborted'); };
}

Module['tpsSyncStorage'] = function () {
  var state = Module['tpsStorage'];
  if (state.readFailed) return;
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  IDBFS.getDB('/data', function (error, db) {
    if (error) {
      state.busy = false;
      state.failed++;
      console.error('storage: IndexedDB could not be opened (' + error + '); the journal keeps the last changes');
      return;
    }
    try {
      tpsCarry(db);
    } catch (thrown) {
      // The folder could not be read or the transaction not opened: nothing was written.
      state.busy = false;
      state.failed++;
      console.error('storage: the saved settings could not be written to IndexedDB (' + thrown + ')');
    }
  });
};
