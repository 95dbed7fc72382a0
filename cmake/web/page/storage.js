// The saved settings in the browser: the data folder (/data, given to the game as TPS_DATA_DIR) is a file
// system in memory over the page's IndexedDB. It is filled from IndexedDB before the game starts, and the
// game carries its writes back (StorageSync::Request: after each commit that changed something, and when
// the page is hidden). One carry runs at a time; a request during one runs another right after it.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  ENV['TPS_DATA_DIR'] = '/data';
  addRunDependency('tps-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('storage: the saved settings could not be read from IndexedDB: ' + error);
    removeRunDependency('tps-storage');
  });
});
Module['tpsStorage'] = { busy: false, again: false, carried: 0, failed: 0 };
Module['tpsSyncStorage'] = function () {
  var state = Module['tpsStorage'];
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  FS.syncfs(false, function (error) {
    state.busy = false;
    if (error) {
      state.failed++;
      console.error('storage: the saved settings could not be written to IndexedDB: ' + error);
    } else {
      state.carried++;
    }
    if (state.again) {
      state.again = false;
      Module['tpsSyncStorage']();
    }
  });
};
