// JavaScript functions of Tamo's web build, linked into every game's module.
mergeInto(LibraryManager.library, {
  // With Asyncify, Emscripten's fsync waits for a copy of the whole mount to IndexedDB, a
  // wait that is refused while the runtime exits, which is when the library saves the
  // settings. Tamo copies the settings to IndexedDB itself (web/tamo-pre.js), after each
  // save, so fsync has nothing left to do.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },
});
