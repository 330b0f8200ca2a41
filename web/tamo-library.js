// JavaScript functions of Tamo's web build, linked into every game's module.
mergeInto(LibraryManager.library, {
  // With Asyncify, Emscripten's fsync is a sleep (for a mount kept in IndexedDB, the wait for
  // its copy), which is refused while the runtime exits, which is when the library saves the
  // settings. Tamo copies the settings to IndexedDB itself (web/tamo-pre.js), after each
  // save, so fsync has nothing left to do.
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    return 0;
  },

  // The blend state of a WebGL context, kept beside it: WebGL answers a query only once the
  // GPU process has done every call before it, so held drawing, which reads the blend state
  // as it starts each part, would wait for the part before. The state is queried once, and
  // again only after a call that may have changed it; a call that sets what is already set
  // (the library's own blend, every frame) changes nothing, valid or not, and keeps it.
  $tamoWatchBlending: function (context) {
    var names = ['BLEND_SRC_RGB', 'BLEND_SRC_ALPHA', 'BLEND_DST_RGB', 'BLEND_DST_ALPHA', 'BLEND_EQUATION_RGB',
      'BLEND_EQUATION_ALPHA'];
    var watch = {values: null};
    watch.read = function () {
      if (!watch.values) {
        watch.values = names.map(function (name) {
          return context.getParameter(context[name]);
        });
      }
      return watch.values;
    };
    // Each setter's argument for each of the values above, in their order; null where the
    // setter leaves the value alone.
    var setters = {
      blendFunc: [0, 0, 1, 1, null, null],
      blendFuncSeparate: [0, 2, 1, 3, null, null],
      blendEquation: [null, null, null, null, 0, 0],
      blendEquationSeparate: [null, null, null, null, 0, 1],
    };
    Object.keys(setters).forEach(function (setter) {
      var set = context[setter];
      var places = setters[setter];
      context[setter] = function () {
        var values = arguments;
        var keeps = watch.values && places.every(function (place, i) {
          return place === null || watch.values[i] === values[place];
        });
        if (!keeps) {
          watch.values = null;
        }
        return set.apply(context, values);
      };
    });
    return watch;
  },

  tamo_read_blending__deps: ['$tamoWatchBlending'],
  tamo_read_blending__sig: 'vi',
  tamo_read_blending: function (values) {
    if (!GLctx.tamoBlending) {
      GLctx.tamoBlending = tamoWatchBlending(GLctx);
    }
    GLctx.tamoBlending.read().forEach(function (value, i) {
      HEAP32[(values >> 2) + i] = value;
    });
  },

  // The page's side of the player's input, watched from the moment the game's window opens:
  // F11 and the browser's full screen, the pointer, the typed characters and the pads. The
  // listeners sit on the window in the capture phase, so they run before those of
  // Emscripten's SDL on the canvas and the document.
  $TamoPage__deps: ['$SDL', 'SDL_PushEvent', 'malloc', 'free'],
  $TamoPage__postset: 'TamoPage.guardPads();',
  $TamoPage: {
    isWatching: false,
    // A request for full screen or its end that the browser has not answered yet.
    isChanging: false,
    typedReceiver: 0,
    typedContext: 0,
    // Pads seen coming or going since the last question (the browser's events).
    havePadsChanged: false,
    // The browser's pads as this frame took them (tamo_take_pads).
    pads: [],
    // Wheel movement not yet a whole notch, for the wheels and pads that scroll finely.
    wheelRest: 0,
    // One SDL event's room, for the pointer's and the focus's events handed to SDL's queue.
    event: 0,
    // The SDL buttons whose presses the game was given and not yet their releases.
    heldButtons: [],

    watch: function () {
      if (TamoPage.isWatching) {
        return;
      }
      TamoPage.isWatching = true;
      TamoPage.event = _malloc(64);
      // Chrome gives the right Windows key the key code 92, which Emscripten's SDL does not
      // know and passes on as it is: the code of the backslash, whose key it then reads as.
      // It becomes SDL's scan code of the key (231) plus 1024, as the left one's is.
      SDL.keyCodes[92] = 231 | 1 << 10;
      var capture = {capture: true, passive: false};
      window.addEventListener('keydown', TamoPage.onKeyDown, capture);
      ['mousedown', 'mousemove', 'wheel', 'mousewheel', 'DOMMouseScroll', 'mouseout'].forEach(function (type) {
        window.addEventListener(type, TamoPage.onPointer, capture);
      });
      // A button let go anywhere, also outside the canvas, is let go for the game.
      window.addEventListener('mouseup', TamoPage.onPointer, capture);
      // Nor does a release come to a page that lost the focus, and Emscripten's SDL tells of
      // the loss in an event that SDL 1.2 does not have: the game is told as SDL 1.2 tells it,
      // and its input manager lets go of what was held, as on the desktop.
      window.addEventListener('blur', TamoPage.tellFocusLost);
      ['gamepadconnected', 'gamepaddisconnected'].forEach(function (type) {
        window.addEventListener(type, function () {
          TamoPage.havePadsChanged = true;
        });
      });
    },

    isFullScreen: function () {
      return document.fullscreenElement === Module.canvas;
    },

    // F11 is the game's switch, never the browser's own full screen of its window. Escape in
    // full screen only leaves it, as the browser does, and never reaches the game, which
    // would quit at it.
    onKeyDown: function (event) {
      if (event.keyCode === 122) {
        event.preventDefault();
        if (!event.repeat) {
          TamoPage.show(!TamoPage.isFullScreen());
        }
      } else if (event.keyCode === 27 && TamoPage.isFullScreen()) {
        event.preventDefault();
        event.stopImmediatePropagation();
        TamoPage.show(false);
        return;
      }
      TamoPage.type(event);
    },

    show: function (isWanted) {
      if (isWanted === TamoPage.isFullScreen() || TamoPage.isChanging) {
        return;
      }
      var change = isWanted ? Module.canvas.requestFullscreen() : document.exitFullscreen();
      TamoPage.isChanging = true;
      change.catch(function () {}).then(function () {
        TamoPage.isChanging = false;
      });
    },

    // What the desktop's SDL2 types: the one character of a key, without Ctrl or the
    // system key; what an input method is composing comes as "Process" and is left out.
    type: function (event) {
      var characters = Array.from(event.key || '');
      if (!TamoPage.typedReceiver || characters.length !== 1 || event.ctrlKey || event.metaKey || event.isComposing) {
        return;
      }
      var size = lengthBytesUTF8(event.key) + 1;
      var text = _malloc(size);
      stringToUTF8(event.key, text, size);
      {{{ makeDynCall('vii', 'TamoPage.typedReceiver') }}}(TamoPage.typedContext, text);
      _free(text);
    },

    // The canvas pixel under the pointer. The browser's full screen styles its element with
    // object-fit: contain, which scales the picture evenly and centres it in the element.
    canvasPixel: function (event) {
      var canvas = Module.canvas;
      var box = canvas.getBoundingClientRect();
      var scaleX = box.width / canvas.width;
      var scaleY = box.height / canvas.height;
      var left = box.left;
      var top = box.top;
      if (getComputedStyle(canvas).objectFit === 'contain') {
        scaleX = scaleY = Math.min(scaleX, scaleY);
        left += (box.width - canvas.width * scaleX) / 2;
        top += (box.height - canvas.height * scaleY) / 2;
      }
      return [Math.floor((event.clientX - left) / scaleX), Math.floor((event.clientY - top) / scaleY)];
    },

    // The pointer's events reach the game as SDL 1.2's, in canvas pixels, which the input
    // manager places on the game's screen as on the desktop. Emscripten's SDL does not see
    // them: it would take the letterboxed full screen's picture as stretched.
    onPointer: function (event) {
      var onCanvas = event.target === Module.canvas;
      if (!onCanvas && event.type !== 'mouseup') {
        return;
      }
      event.stopPropagation();
      if (onCanvas) {
        event.preventDefault();
      }
      if (event.type === 'mousedown') {
        Module.canvas.focus();
      }
      var pixel = TamoPage.canvasPixel(event);
      if (event.type === 'mousemove') {
        TamoPage.pushMotion(pixel);
      } else if (event.type === 'mousedown') {
        TamoPage.press(TamoPage.sdlButton(event.button), pixel);
      } else if (event.type === 'mouseup') {
        TamoPage.release(TamoPage.sdlButton(event.button), pixel);
      } else if (event.type === 'wheel') {
        TamoPage.pushWheel(event, pixel);
      }
    },

    // The browser's buttons 0, 1 and 2 are SDL's 1, 2 and 3; Emscripten's SDL numbers the side
    // buttons as the wheel, so those are left out.
    sdlButton: function (button) {
      return button <= 2 ? button + 1 : 0;
    },

    pushMotion: function (pixel) {
      var event = TamoPage.event;
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseMotionEvent.type, 'SDL.DOMEventToSDLEvent["mousemove"]', 'i32') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseMotionEvent.x, 'pixel[0]', 'i32') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseMotionEvent.y, 'pixel[1]', 'i32') }}};
      _SDL_PushEvent(event);
    },

    // SDL 1.2's SDL_ActiveEvent: its type (SDL_ACTIVEEVENT, 0x7000 in Emscripten's headers),
    // then gain 0 and the state SDL_APPINPUTFOCUS. The presses forwarded so far are let go
    // there, so none of them is released here again.
    tellFocusLost: function () {
      TamoPage.heldButtons = [];
      var event = TamoPage.event;
      {{{ makeSetValue('event', 0, '0x7000', 'i32') }}};
      {{{ makeSetValue('event', 4, '0', 'i8') }}};
      {{{ makeSetValue('event', 5, '2', 'i8') }}};
      _SDL_PushEvent(event);
    },

    press: function (button, pixel) {
      if (button !== 0 && TamoPage.heldButtons.indexOf(button) < 0) {
        TamoPage.heldButtons.push(button);
        TamoPage.pushButton('mousedown', button, pixel);
      }
    },

    // Only a press that the game was given is released: a button pressed elsewhere, on the
    // start overlay for one, is let go over the canvas without a press.
    release: function (button, pixel) {
      var held = TamoPage.heldButtons.indexOf(button);
      if (held >= 0) {
        TamoPage.heldButtons.splice(held, 1);
        TamoPage.pushButton('mouseup', button, pixel);
      }
    },

    pushButton: function (type, button, pixel) {
      var event = TamoPage.event;
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseButtonEvent.type, 'SDL.DOMEventToSDLEvent[type]', 'i32') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseButtonEvent.button, 'button', 'i8') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseButtonEvent.state, 'type === "mousedown" ? 1 : 0', 'i8') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseButtonEvent.x, 'pixel[0]', 'i32') }}};
      {{{ makeSetValue('event', C_STRUCTS.SDL_MouseButtonEvent.y, 'pixel[1]', 'i32') }}};
      _SDL_PushEvent(event);
    },

    // A notch is SDL 1.2's press of button 4 (away from the player) or 5. The browser measures
    // the wheel in pixels (100 a notch), lines (3) or pages (1), downwards positive.
    pushWheel: function (event, pixel) {
      TamoPage.wheelRest -= event.deltaY / ([100, 3, 1][event.deltaMode] || 100);
      var notches = Math.trunc(TamoPage.wheelRest);
      TamoPage.wheelRest -= notches;
      for (var i = 0; i < Math.abs(notches); ++i) {
        var button = notches > 0 ? 4 : 5;
        TamoPage.pushButton('mousedown', button, pixel);
        TamoPage.pushButton('mouseup', button, pixel);
      }
    },

    standardPad: function (index) {
      var pad = TamoPage.pads[index];
      return pad && pad.connected && pad.mapping === 'standard' ? pad : null;
    },

    // A standard pad may have fewer buttons than the layout's 17 (no Guide, for one).
    valueOf: function (pad, button) {
      return pad.buttons[button] ? pad.buttons[button].value : 0;
    },

    // A page in a frame whose host does not grant it pads (the frame's permissions policy, as
    // a game portal's may be) is refused them with an exception at every question, which
    // Emscripten's SDL does not catch: the page has no pads instead, and plays on.
    guardPads: function () {
      var getGamepads = SDL.getGamepads;
      SDL.getGamepads = function () {
        try {
          return getGamepads();
        } catch (refusal) {
          return [];
        }
      };
    },

    isAnyPadThere: function () {
      return Array.prototype.some.call(SDL.getGamepads(), function (pad) {
        return pad;
      });
    },
  },

  // The place of each voice's channel between the speakers, given to each sound that starts or
  // resumes on it: Emscripten's SDL makes a sound's panner then, centred. At distance 1 in
  // front, the panner's distance model leaves the level alone.
  $TamoSound__deps: ['$SDL'],
  $TamoSound: {
    isWatching: false,

    watch: function () {
      if (TamoSound.isWatching) {
        return;
      }
      TamoSound.isWatching = true;
      var play = SDL.playWebAudio;
      SDL.playWebAudio = function (audio) {
        play(audio);
        SDL.channels.forEach(function (channel) {
          if (channel.audio === audio) {
            TamoSound.place(channel);
          }
        });
      };
    },

    place: function (channel) {
      var panner = channel.audio && channel.audio.webAudioPannerNode;
      if (panner && channel.tamoAzimuth !== undefined) {
        panner.setPosition(Math.sin(channel.tamoAzimuth), 0, -Math.cos(channel.tamoAzimuth));
      }
    },
  },

  tamo_place_channel__deps: ['$TamoSound'],
  tamo_place_channel: function (channel, azimuth) {
    TamoSound.watch();
    SDL.channels[channel].tamoAzimuth = azimuth;
    TamoSound.place(SDL.channels[channel]);
  },

  // A straight fall to silence, as SDL_mixer's fades fall, from the level the sound has now.
  // A sound paused during its fall resumes at its channel's level (Emscripten's SDL makes
  // its gain anew), and is halted when the fall's time is over all the same.
  tamo_fade_channel__deps: ['$SDL'],
  tamo_fade_channel: function (channel, milliseconds) {
    var audio = SDL.channels[channel].audio;
    var gain = audio && audio.webAudioGainNode && audio.webAudioGainNode.gain;
    if (gain) {
      var now = SDL.audioContext.currentTime;
      gain.cancelScheduledValues(now);
      gain.setValueAtTime(gain.value, now);
      gain.linearRampToValueAtTime(0, now + milliseconds / 1000);
    }
  },

  // More channels beside those there are, which keep their sounds; never fewer, as Emscripten's
  // SDL_mixer does.
  tamo_allocate_channels__deps: ['$SDL'],
  tamo_allocate_channels: function (count) {
    for (var i = SDL.channels.length; i < count; ++i) {
      SDL.channels[i] = {audio: null, volume: 1.0};
    }
    SDL.numChannels = Math.max(SDL.numChannels, count);
  },

  tamo_show_full_screen__deps: ['$TamoPage'],
  tamo_show_full_screen: function (isFullScreen) {
    TamoPage.watch();
    TamoPage.show(isFullScreen !== 0);
  },

  tamo_page_full_screen__deps: ['$TamoPage'],
  tamo_page_full_screen: function () {
    if (TamoPage.isChanging) {
      return -1;
    }
    return TamoPage.isFullScreen() ? 1 : 0;
  },

  tamo_set_canvas_cursor__deps: ['$TamoPage'],
  tamo_set_canvas_cursor: function (cursor) {
    Module.canvas.style.cursor = UTF8ToString(cursor);
  },

  tamo_watch_typed_text__deps: ['$TamoPage'],
  tamo_watch_typed_text: function (receiver, context) {
    TamoPage.watch();
    TamoPage.typedReceiver = receiver;
    TamoPage.typedContext = context;
  },

  // Until a pad is open the page is asked at every frame; the pads it shows are then opened.
  tamo_pads_changed__deps: ['$TamoPage'],
  tamo_pads_changed: function (isAnyOpen) {
    TamoPage.watch();
    if (TamoPage.havePadsChanged) {
      TamoPage.havePadsChanged = false;
      return 1;
    }
    return !isAnyOpen && TamoPage.isAnyPadThere() ? 1 : 0;
  },

  // The browser gives a snapshot of its pads at each call: taken once a frame, every read of the
  // frame sees the same one.
  tamo_take_pads__deps: ['$TamoPage'],
  tamo_take_pads: function () {
    TamoPage.pads = Array.prototype.slice.call(SDL.getGamepads());
  },

  tamo_pad_count__deps: ['$TamoPage'],
  tamo_pad_count: function () {
    return TamoPage.pads.length;
  },

  tamo_standard_pad_id__deps: ['$TamoPage'],
  tamo_standard_pad_id: function (index, id, size) {
    var pad = TamoPage.standardPad(index);
    if (!pad) {
      return 0;
    }
    stringToUTF8(pad.id, id, size);
    return 1;
  },

  // The pressed buttons as bits, and into `values` the sticks' four axes and the triggers'
  // values (buttons 6 and 7), as floats.
  tamo_read_standard_pad__deps: ['$TamoPage'],
  tamo_read_standard_pad: function (index, values) {
    var pad = TamoPage.standardPad(index);
    var pressed = 0;
    pad.buttons.slice(0, 17).forEach(function (button, b) {
      pressed |= button.pressed ? 1 << b : 0;
    });
    var read = [pad.axes[0], pad.axes[1], pad.axes[2], pad.axes[3], TamoPage.valueOf(pad, 6), TamoPage.valueOf(pad, 7)];
    read.forEach(function (value, i) {
      HEAPF32[(values >> 2) + i] = value || 0;
    });
    return pressed;
  },

  // Without a motor, or where the browser has no rumble, nothing; a refusal is no failure.
  tamo_rumble_pad__deps: ['$TamoPage'],
  tamo_rumble_pad: function (index, strong, weak, milliseconds) {
    var pad = TamoPage.standardPad(index);
    var actuator = pad && pad.vibrationActuator;
    if (actuator && actuator.playEffect) {
      actuator.playEffect('dual-rumble', {duration: milliseconds, strongMagnitude: strong, weakMagnitude: weak})
        .catch(function () {});
    }
  },
});
