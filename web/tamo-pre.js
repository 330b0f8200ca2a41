// Tamo's start of a game's module in the page, before the game's own code runs.
//
// The settings: system.ini lies in the directory that is current when the library is
// loaded, so the module starts in /settings, which is filled from IndexedDB first, and the
// game's main starts in /, where its assets are. keepFiles copies the directory back to
// IndexedDB: after a change (Settings/KeepSettingsWeb.cpp) and after the library has saved
// the file at the end of the run.
//
// The run variables: a page address's query parameters named TAMO_* become the environment
// variables of the same name (what tamo-run sets on the desktop). TAMO_REPLAY names the
// recording by its address beside the page; it is fetched before the game starts. With
// The page: Module.tamoWaitForStart(start), when the page defines it, is given the function
// that starts the game (web/shell.html calls it at the player's click, which lets the
// browser play sound); autostart=1 starts at once.
//
// report=<address>, the run's outcome is sent there when it ends, as JSON: its exit status
// or abort, its lines of output and error, and the files of its screenshot directory.

var tamoQuery = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
var tamoOutput = [];
var tamoErrors = [];
var TAMO_SETTINGS_DIRECTORY = '/settings';
var TAMO_REPLAY_FILE = '/tamo-replay.rec';

Module.print = function (text) {
  tamoOutput.push(text);
  console.log(text);
};

Module.printErr = function (text) {
  tamoErrors.push(text);
  console.error(text);
};

// The settings' store in IndexedDB is the one Emscripten's IDBFS keeps, so that what pages
// built with it kept is read: a database named for the directory, whose records, keyed by
// path, are {timestamp: Date, mode, contents: Uint8Array}. IDBFS itself is not used: one record
// it cannot take stops every later load and throws in every later save, so the settings
// would never be kept again. Here a record that cannot be read is left out of the load with
// one line, and each save replaces the whole store with the directory's files.
var TAMO_SETTINGS_DATABASE_VERSION = 21;
var TAMO_SETTINGS_STORE = 'FILE_DATA';

// Runs work(store) in one transaction of the settings' store, then ended(error): null, or
// why the store could not be opened or the transaction failed (and so changed nothing).
function tamoWithSettingsStore(mode, work, ended) {
  var hasEnded = false;
  function end(error) {
    if (!hasEnded) {
      hasEnded = true;
      ended(error);
    }
  }
  var request;
  try {
    request = indexedDB.open(TAMO_SETTINGS_DIRECTORY, TAMO_SETTINGS_DATABASE_VERSION);
  } catch (error) {
    end(error);
    return;
  }
  request.onupgradeneeded = function () {
    if (!request.result.objectStoreNames.contains(TAMO_SETTINGS_STORE)) {
      request.result.createObjectStore(TAMO_SETTINGS_STORE).createIndex('timestamp', 'timestamp', {unique: false});
    }
  };
  request.onerror = function (event) {
    event.preventDefault();
    end(request.error);
  };
  request.onsuccess = function () {
    tamoRunTransaction(request.result, mode, work, end);
  };
}

function tamoRunTransaction(database, mode, work, end) {
  var transaction = null;
  try {
    transaction = database.transaction([TAMO_SETTINGS_STORE], mode);
    transaction.oncomplete = function () {
      database.close();
      end(null);
    };
    transaction.onabort = function () {
      database.close();
      end(transaction.error);
    };
    work(transaction.objectStore(TAMO_SETTINGS_STORE));
  } catch (error) {
    if (transaction) {
      transaction.abort();
    }
    database.close();
    end(error);
  }
}

// Why a record of the store is no file of the settings, or an empty text for one that is.
function tamoRecordFault(key, record) {
  if (typeof key !== 'string' || key.substring(0, key.lastIndexOf('/')) !== TAMO_SETTINGS_DIRECTORY) {
    return 'is not in the settings directory';
  }
  if (!record || !(record.timestamp instanceof Date) || isNaN(record.timestamp.getTime())) {
    return 'has no date';
  }
  if (FS.isDir(record.mode)) {
    return 'is a directory';
  }
  if (!FS.isFile(record.mode)) {
    return 'is not a regular file';
  }
  return record.contents instanceof Uint8Array ? '' : 'has no contents';
}

// Writes the record's file, or adds to faults why it cannot.
function tamoTakeRecord(key, record, faults) {
  var fault = tamoRecordFault(key, record);
  if (!fault) {
    try {
      FS.writeFile(key, record.contents);
      FS.utime(key, record.timestamp.getTime(), record.timestamp.getTime());
    } catch (error) {
      fault = 'cannot be written (' + error + ')';
    }
  }
  if (fault) {
    faults.push(JSON.stringify(String(key)) + ' ' + fault);
  }
}

function tamoReadSettings(done) {
  FS.mkdir(TAMO_SETTINGS_DIRECTORY);
  var faults = [];
  tamoWithSettingsStore('readonly', function (store) {
    store.openCursor().onsuccess = function (event) {
      var cursor = event.target.result;
      if (cursor) {
        tamoTakeRecord(cursor.key, cursor.value, faults);
        cursor.continue();
      }
    };
  }, function (error) {
    if (error) {
      Module.printErr('Tamo: the settings could not be read from IndexedDB: ' + error);
    } else if (faults.length) {
      Module.printErr('Tamo: the settings in IndexedDB that cannot be read are replaced at the next save: '
        + faults.join(', '));
    }
    FS.chdir(TAMO_SETTINGS_DIRECTORY);
    done();
  });
}

// The settings directory's files as records of the store, taken at once: the copy itself
// ends later, after the library may have changed or left them.
function tamoSettingsRecords() {
  var records = {};
  FS.readdir(TAMO_SETTINGS_DIRECTORY).forEach(function (name) {
    var path = TAMO_SETTINGS_DIRECTORY + '/' + name;
    var status = FS.stat(path);
    if (FS.isFile(status.mode)) {
      records[path] = {timestamp: status.mtime, mode: status.mode, contents: FS.readFile(path)};
    }
  });
  return records;
}

// Copies of the settings to IndexedDB still under way, and what waits for their end.
var tamoCopiesUnderWay = 0;
var tamoAfterCopies = [];

Module.tamoKeepFiles = function () {
  ++tamoCopiesUnderWay;
  var records;
  try {
    records = tamoSettingsRecords();
  } catch (error) {
    tamoCopyEnded(error);
    return;
  }
  tamoWithSettingsStore('readwrite', function (store) {
    store.clear();
    Object.keys(records).forEach(function (path) {
      store.put(records[path], path);
    });
  }, tamoCopyEnded);
};

function tamoCopyEnded(error) {
  if (error) {
    Module.printErr('Tamo: the settings could not be kept in IndexedDB: ' + error);
  }
  if (--tamoCopiesUnderWay === 0) {
    tamoAfterCopies.splice(0).forEach(function (work) {
      work();
    });
  }
}

function tamoWhenCopied(work) {
  if (tamoCopiesUnderWay === 0) {
    work();
  } else {
    tamoAfterCopies.push(work);
  }
}

function tamoWithDependency(name, work) {
  addRunDependency(name);
  work(function () {
    removeRunDependency(name);
  });
}

function tamoFetchReplay(address, done) {
  fetch(address)
    .then(function (response) {
      if (!response.ok) {
        throw new Error(response.status + ' ' + response.statusText);
      }
      return response.arrayBuffer();
    })
    .then(function (bytes) {
      FS.writeFile(TAMO_REPLAY_FILE, new Uint8Array(bytes));
      ENV.TAMO_REPLAY = TAMO_REPLAY_FILE;
    })
    .catch(function (error) {
      Module.printErr('Tamo: the recording "' + address + '" cannot be fetched: ' + error.message);
    })
    .finally(done);
}

// The screenshot directory is made, as tamo-run makes it.
function tamoSetRunVariables() {
  tamoQuery.forEach(function (value, name) {
    if (name.startsWith('TAMO_') && name !== 'TAMO_REPLAY') {
      ENV[name] = value;
    }
  });
  var directory = tamoScreenshotDirectory();
  if (directory) {
    FS.mkdirTree(directory);
  }
  var replay = tamoQuery.get('TAMO_REPLAY');
  if (replay) {
    tamoWithDependency('tamo-replay', function (done) {
      tamoFetchReplay(replay, done);
    });
  }
}

// The directory of TAMO_SCREENSHOTS=<directory>:<frames>.
function tamoScreenshotDirectory() {
  var variable = ENV.TAMO_SCREENSHOTS || '';
  return variable.substring(0, variable.lastIndexOf(':'));
}

function tamoScreenshots() {
  var files = {};
  var directory = tamoScreenshotDirectory();
  if (!directory || !FS.analyzePath(directory).exists) {
    return files;
  }
  FS.readdir(directory).forEach(function (name) {
    var path = directory + '/' + name;
    if (FS.isFile(FS.stat(path).mode)) {
      var bytes = FS.readFile(path);
      var text = '';
      for (var i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      files[name] = btoa(text);
    }
  });
  return files;
}

var tamoReported = false;

function tamoReport(outcome) {
  var address = tamoQuery.get('report');
  if (!address || tamoReported) {
    return;
  }
  tamoReported = true;
  outcome.output = tamoOutput;
  outcome.errors = tamoErrors;
  try {
    outcome.files = tamoScreenshots();
  } catch (error) {
    outcome.files = {};
    outcome.errors.push('Tamo: the screenshots cannot be read: ' + error);
  }
  // Sent once the settings' copies to IndexedDB have ended, so that a browser closed at the
  // report has kept what the game kept; the report itself copies nothing.
  tamoWhenCopied(function () {
    fetch(address, {method: 'POST', body: JSON.stringify(outcome)});
  });
}

// A main that slept in run() returns through Asyncify's resumption, and this Emscripten
// drops what it returns there: the runtime would exit with status 0 whatever main returned.
// Asyncify hands the value to the handlers of a waiting promise as main returns, before the
// runtime's exit reads EXITSTATUS, so the handler sets it; an exception is thrown on as
// Asyncify throws it without handlers.
function tamoKeepMainStatus() {
  if (typeof Asyncify === 'undefined' || !Asyncify.currData) {
    return;
  }
  Asyncify.asyncPromiseHandlers = {
    resolve: function (status) {
      EXITSTATUS = status;
    },
    reject: function (error) {
      throw error;
    },
  };
}

Module.postRun = (Module.postRun || []).concat([tamoKeepMainStatus]);

Module.onExit = function (status) {
  tamoReport({status: status});
};

Module.onAbort = function (reason) {
  tamoReport({abort: String(reason)});
};

Module.preRun = (Module.preRun || []).concat([
  function () {
    tamoWithDependency('tamo-settings', tamoReadSettings);
    tamoSetRunVariables();
    if (Module.tamoWaitForStart && tamoQuery.get('autostart') !== '1') {
      tamoWithDependency('tamo-start', Module.tamoWaitForStart);
    }
    addOnPreMain(function () {
      FS.chdir('/');
    });
    addOnExit(Module.tamoKeepFiles);
  },
]);
