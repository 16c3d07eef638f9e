// Passed to emscripten as --js-library. SDL, built from its source package rather than as
// emscripten's own port, calls these helpers of emscripten's from its JavaScript, which the
// port's build would have included for it.
DEFAULT_LIBRARY_FUNCS_TO_INCLUDE.push('$autoResumeAudioContext', '$dynCall');
