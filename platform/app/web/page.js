// The page's side of the browser build (passed to emscripten as --pre-js).
// - The save folder (SDL's preference path, under /libsdl) is kept in IndexedDB: read back
//   before the game starts, copied there after each save.
// - The page's address passes options to the game: each ?arg=VALUE is one command-line
//   argument, in order (the browser tests play a replay packed under /replays that way).
// - Sound starts with the first touch, click or key: browsers refuse it before one.
// - Hiding or closing the page saves at once.
// - The page's own words follow the game's language: each element marked data-words has its
//   text (or, when the mark names them, those attributes) written in the content's language,
//   and the game shows them in the player's (BrowserPage.h).
(function () {
  Module.arguments = Module.arguments || new URLSearchParams(location.search).getAll('arg');
  // When the game's main started and returned (a headless run returns only at its end), for
  // tools/web/frame-times.mjs.
  var initialized = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    Module.vzMainStartedMs = performance.now();
    if (initialized) initialized();
  };
  Module.postRun = (Module.postRun || []).concat([function () { Module.vzMainReturnedMs = performance.now(); }]);
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('vz-saves');
    FS.syncfs(true, function (error) {
      if (error) console.warn('saves: cannot read the browser storage: ' + error);
      removeRunDependency('vz-saves');
    });
  });

  // One copy to IndexedDB at a time; writes during a copy get one more pass after it.
  var copying = false, again = false;
  Module.vzPersistSaves = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) console.warn('saves: cannot write the browser storage: ' + error);
      Module.vzSavesCopied = (Module.vzSavesCopied || 0) + 1;
      if (again) { again = false; Module.vzPersistSaves(); }
    });
  };

  // True when every save has reached IndexedDB (the browser tests wait for it before a reload).
  Module.vzSavesStored = function () { return !copying && !again; };

  function marked() { return Array.prototype.slice.call(document.querySelectorAll('[data-words]')); }
  function placesOf(element) { return element.dataset.words ? element.dataset.words.split(' ') : ['text']; }
  function wordsAt(element, place) { return place === 'text' ? element.textContent : element.getAttribute(place); }
  // As written, before the game changed any: each element's first place.
  var written = marked().map(function (element) { return wordsAt(element, placesOf(element)[0]); });
  Module.vzPageWords = function () { return written; };
  Module.vzShowPageWords = function (language, shown) {
    marked().forEach(function (element, i) {
      placesOf(element).forEach(function (place) {
        if (place === 'text') element.textContent = shown[i];
        else element.setAttribute(place, shown[i]);
      });
    });
    if (language) document.documentElement.lang = language;
  };

  function pageHidden() {
    if (Module._vz_web_page_hidden) Module._vz_web_page_hidden();
  }
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') pageHidden();
  });
  window.addEventListener('pagehide', pageHidden);

  function startSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  ['pointerdown', 'touchend', 'keydown', 'mousedown'].forEach(function (name) {
    window.addEventListener(name, startSound, true);
  });
})();
