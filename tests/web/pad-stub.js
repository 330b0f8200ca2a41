// A pad for headless Chromium, which has none, run in the page before its own scripts. As a
// browser does with a real pad, the page is shown none until it has asked 30 times; the
// steps of tests/web/pad-steps.json then press its buttons and unplug it and plug it in again
// through window.tamoTestPad, which tells of each plug as a browser does.
(function () {
  var polls = 0;
  var isPlugged = true;
  var pad = {id: 'Tamo test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0],
             buttons: []};
  for (var i = 0; i < 16; ++i) {
    pad.buttons.push({pressed: false, touched: false, value: 0});
  }
  window.tamoTestPad = {
    polls: function () {
      return polls;
    },
    press: function (index, isDown) {
      pad.buttons[index] = {pressed: isDown, touched: isDown, value: isDown ? 1 : 0};
      ++pad.timestamp;
    },
    plug: function (isIn) {
      isPlugged = isIn;
      pad.connected = isIn;
      var event = new Event(isIn ? 'gamepadconnected' : 'gamepaddisconnected');
      event.gamepad = pad;
      window.dispatchEvent(event);
    },
  };
  navigator.getGamepads = function () {
    ++polls;
    return [polls > 30 && isPlugged ? pad : null, null, null, null];
  };
})();
