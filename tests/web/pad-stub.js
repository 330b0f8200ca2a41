// Pads for headless Chromium, which has none, run in the page before its own scripts. As a
// browser does with a real pad, the page is shown the first pad (in the standard mapping, its
// id that of a DualShock 4) only once it has asked 30 times. The steps of tests/web/*pad-steps.json
// then work the pads through window.tamoTestPad, which tells of each plug as a browser does:
// press(button, isDown[, value, slot]), move(axis, value[, slot]), plug(isIn[, slot]) and
// add(slot, id, mapping) for a pad plugged in later. Each rumble asked of a pad is logged
// ("rumble dual-rumble 0.50 0.25 100": its type, strong and weak magnitudes and duration).
(function () {
  var polls = 0;
  var pads = [];
  var isPlugged = [];
  function tell(slot) {
    var event = new Event(isPlugged[slot] ? 'gamepadconnected' : 'gamepaddisconnected');
    event.gamepad = pads[slot];
    window.dispatchEvent(event);
  }
  function makePad(slot, id, mapping) {
    var pad = {id: id, index: slot, connected: true, mapping: mapping, timestamp: 1, axes: [0, 0, 0, 0], buttons: [],
               vibrationActuator: {type: 'dual-rumble', playEffect: function (type, effect) {
                 console.log(['rumble', type, effect.strongMagnitude.toFixed(2), effect.weakMagnitude.toFixed(2),
                              effect.duration].join(' '));
                 return Promise.resolve('complete');
               }}};
    for (var i = 0; i < 17; ++i) {
      pad.buttons.push({pressed: false, touched: false, value: 0});
    }
    return pad;
  }
  pads[0] = makePad(0, 'Tamo test pad (STANDARD GAMEPAD Vendor: 054c Product: 09cc)', 'standard');
  isPlugged[0] = true;
  window.tamoTestPad = {
    polls: function () {
      return polls;
    },
    press: function (button, isDown, value, slot) {
      var pad = pads[slot || 0];
      var pressedValue = value === undefined ? 1 : value;
      pad.buttons[button] = {pressed: isDown, touched: isDown, value: isDown ? pressedValue : 0};
      ++pad.timestamp;
    },
    move: function (axis, value, slot) {
      var pad = pads[slot || 0];
      pad.axes[axis] = value;
      ++pad.timestamp;
    },
    plug: function (isIn, slot) {
      isPlugged[slot || 0] = isIn;
      pads[slot || 0].connected = isIn;
      tell(slot || 0);
    },
    add: function (slot, id, mapping) {
      pads[slot] = makePad(slot, id, mapping);
      isPlugged[slot] = true;
      tell(slot);
    },
  };
  navigator.getGamepads = function () {
    ++polls;
    var shown = [null, null, null, null];
    pads.forEach(function (pad, slot) {
      shown[slot] = isPlugged[slot] && (slot > 0 || polls > 30) ? pad : null;
    });
    return shown;
  };
})();
