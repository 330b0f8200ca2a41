// Counts the page's sound sources that sound now, run in the page before its own scripts: a
// source counts from its start until it is stopped or ends by itself, whether or not any
// channel of the game still holds it (window.tamoSoundingCount()). And keeps the place each
// panner was last given on the panner (its tamoPlace, [x, y, z]), and on a gain the fall it
// was last given (its tamoFall, {from: VALUE, to: VALUE, over: MILLISECONDS}): the
// panner's own position shows a change only once the browser has rendered after it, and a
// gain's value in a fall depends on the moment it is read.
(function () {
  var setValueAtTime = AudioParam.prototype.setValueAtTime;
  var linearRamp = AudioParam.prototype.linearRampToValueAtTime;
  AudioParam.prototype.setValueAtTime = function (value, time) {
    this.tamoSet = {value: value, time: time};
    return setValueAtTime.apply(this, arguments);
  };
  AudioParam.prototype.linearRampToValueAtTime = function (value, time) {
    this.tamoFall = {from: this.tamoSet.value, to: value, over: Math.round((time - this.tamoSet.time) * 1000)};
    return linearRamp.apply(this, arguments);
  };
  var setPosition = PannerNode.prototype.setPosition;
  PannerNode.prototype.setPosition = function (x, y, z) {
    this.tamoPlace = [x, y, z];
    return setPosition.apply(this, arguments);
  };
  var sounding = new Set();
  var start = AudioBufferSourceNode.prototype.start;
  var stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.start = function () {
    var source = this;
    sounding.add(source);
    source.addEventListener('ended', function () {
      sounding.delete(source);
    });
    return start.apply(source, arguments);
  };
  AudioBufferSourceNode.prototype.stop = function () {
    sounding.delete(this);
    return stop.apply(this, arguments);
  };
  window.tamoSoundingCount = function () {
    return sounding.size;
  };
})();
