// The player of the volume game (tests/web/VolumeGame.cpp): the browser's key events,
// dispatched at the ends of chosen frames through the presentation's hook, which runs in
// every frame, also while the volume screen is open and no task does. Frames count from 1;
// the key codes are the browser's (F2 113, Left 37, Enter 13).
Module.preRun = (Module.preRun || []).concat([
  function () {
    var steps = {2: [113, true], 3: [113, false], 5: [37, true], 15: [37, false], 17: [13, true], 18: [13, false]};
    var frame = 0;
    Browser.doSwapBuffers = function () {
      var step = steps[++frame];
      if (step) {
        document.dispatchEvent(new KeyboardEvent(step[1] ? 'keydown' : 'keyup', {keyCode: step[0]}));
      }
      if (frame === 20) {
        abort('the player closes the page');
      }
    };
  },
]);
