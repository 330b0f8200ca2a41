// Tamo's start of a game's module in the page, before the game's own code runs.
//
// The settings: system.ini lies in the directory that is current when the library is
// loaded, so the module starts in /settings, which IndexedDB backs and which is filled from
// it first, and the game's main starts in /, where its assets are. keepFiles copies the
// directory back to IndexedDB: after a change (Settings/KeepSettingsWeb.cpp) and after the
// library has saved the file at the end of the run.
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

// Copies of the file system to IndexedDB still under way, and what waits for their end.
var tamoCopiesUnderWay = 0;
var tamoAfterCopies = [];

Module.tamoKeepFiles = function () {
  ++tamoCopiesUnderWay;
  FS.syncfs(false, function (error) {
    if (error) {
      console.error('Tamo: the settings could not be kept in IndexedDB: ' + error);
    }
    if (--tamoCopiesUnderWay === 0) {
      tamoAfterCopies.splice(0).forEach(function (work) {
        work();
      });
    }
  });
};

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

function tamoMountSettings(done) {
  FS.mkdir(TAMO_SETTINGS_DIRECTORY);
  FS.mount(IDBFS, {}, TAMO_SETTINGS_DIRECTORY);
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('Tamo: the settings could not be read from IndexedDB: ' + error);
    }
    FS.chdir(TAMO_SETTINGS_DIRECTORY);
    done();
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
    tamoWithDependency('tamo-settings', tamoMountSettings);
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
