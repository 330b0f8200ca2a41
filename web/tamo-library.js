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
});
