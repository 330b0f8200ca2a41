// A page whose frame is not granted pads, run in the page before its own scripts: the browser
// refuses every question for them, as it does under a permissions policy without "gamepad".
navigator.getGamepads = function () {
  throw new DOMException('Use of the Gamepad API is disallowed by permissions policy.', 'SecurityError');
};
