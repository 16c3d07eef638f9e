#include "platform/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <utility>

#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/app/StateDump.h"
#include "platform/core/MessageText.h"
#include "platform/core/NumberText.h"
#include "platform/core/Registry.h"
#include "platform/audio/AudioDevice.h"
#include "platform/app/FrameClock.h"
#include "platform/app/Fullscreen.h"
#include "platform/app/Program.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInputMapping.h"
#include "platform/render/Renderer.h"
#include "platform/services/LocalServices.h"
#include "platform/services/NullServices.h"
#include "platform/settings/AtomicFile.h"
#include "platform/settings/SaveFolderLock.h"
#include "platform/settings/SettingsStore.h"
#ifdef __EMSCRIPTEN__
#include "platform/app/web/BrowserPage.h"
#endif

#ifndef VZ_CONTENT_DIR
#define VZ_CONTENT_DIR "content"
#endif

namespace vz {

namespace {
// Set by the signal handler and polled by both loops, so Ctrl+C leaves through the normal path and
// the recording, dump and shutdown still take place. The handler does nothing else, because little
// is allowed inside one.
std::atomic<bool> stopSignal{false};
extern "C" void onStopSignal(int) { stopSignal = true; }

// Members are destroyed in reverse order, so the renderer goes first and the settings last. The
// renderer stays null in a headless run that wants no screenshot.
struct Backends {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Services> services;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Renderer> renderer;
};

std::string saveDirectory(const Options& o) {
    if (o.saveDir) return *o.saveDir;
    char* pref = SDL_GetPrefPath(programNames().saveFolder.c_str(), programNames().saveFolder.c_str());
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    if (!pref) {
        std::error_code ec;
        const std::filesystem::path here = std::filesystem::current_path(ec);
        std::cerr << programNames().command << ": no home folder to keep saves in (" << SDL_GetError() << "); saving in "
                  << (ec ? std::string(".") : here.string()) << " (--save-dir DIR chooses another)\n";
    }
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

/// Why a scene named on the command line cannot be reached, or "": a name outside the build
/// order would never load, so the run would never end at it.
std::string sceneOptionProblem(const Options& o, const ContentLibrary& content) {
    for (const auto& [option, name] : {std::pair{"--scene", &o.scene}, std::pair{"--until-scene", &o.untilScene}})
        if (*name && content.buildIndex(**name) < 0)
            return std::string(option) + ": no scene '" + shownText(**name) + "' in the build order (names are case-sensitive)";
    return "";
}

// Sound is optional: if the SDL device cannot be opened, the reason is printed and the silent
// device takes its place, so the run goes on.
std::unique_ptr<AudioDevice> openAudio(const Options& o) {
    if (o.headless || o.mute) return AudioDevice::createSilent();
    try {
        return AudioDevice::createSdl();
    } catch (const std::exception& e) {
        std::cerr << programNames().command << ": no sound: " << e.what() << "\n";
        return AudioDevice::createSilent();
    }
}

std::string fontPath(const std::string& contentDir) {
    std::string shipped = contentDir + "/fonts/DejaVuSans.ttf";
    if (pathExists(shipped)) return shipped;
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

/// The state of the last frame, with the settings and requests as they stand after the
/// disable hooks of the quit have run (they store what a scene holds).
bool writeDump(Json state, Engine& engine, const std::string& path) {
    // The engine must already be shut down but still alive here. Only the two sections below come
    // from this second dump; the rest stays as the caller captured it before shutdown.
    Json after = dumpState(engine);
    state["settings"] = after["settings"];
    state["services"] = after["services"];
    std::ofstream out(path);
    out << state.dump(1) << "\n";
    // One test covers opening and writing, since output to a stream that failed to open does
    // nothing and leaves it failed.
    if (!out) std::cerr << programNames().command << ": cannot write the dump to " << path << "\n";
    return static_cast<bool>(out);
}

/// What the windowed loop knows of its window between ticks.
struct WindowState {
    // suspended trails focused: the loop compares the two, so suspend and resume run once per
    // change of focus and not on each turn.
    bool quit = false, focused = true, suspended = false, toggleFullscreen = false;
    bool redraw = true;  ///< the window must be drawn again even if no tick ran (shown, resized)
    std::vector<SDL_Event> pendingInput;  ///< applied at the next tick, after last tick's keys are put aside
};

/// The size of the window an input event happened in (the game has one window).
std::pair<int, int> windowSizeOf(const SDL_Event& e) {
    // Zero means that the event names no window; the size then comes from the window with mouse
    // focus, next from the one with keyboard focus, and at last from the logical size.
    Uint32 id = 0;
    switch (e.type) {
        case SDL_MOUSEMOTION: id = e.motion.windowID; break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: id = e.button.windowID; break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: id = e.tfinger.windowID; break;
        default: break;
    }
    SDL_Window* window = id ? SDL_GetWindowFromID(id) : nullptr;
    if (!window) window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus();
    int w = Renderer::kLogicalW, h = Renderer::kLogicalH;
    if (window) SDL_GetWindowSize(window, &w, &h);
    // applyPendingInput divides by these, so a window reported with no width or height must not
    // give zero.
    return {std::max(w, 1), std::max(h, 1)};
}

// Empties the SDL queue. Facts about the window take effect at once, while other events are kept
// for the next tick, so a turn of the loop with no tick due loses no input.
void pollWindowEvents(WindowState& state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: state.quit = true; break;
            // Going to the background counts as losing focus, so phones and desktops share one
            // suspend path.
            case SDL_APP_WILLENTERBACKGROUND: state.focused = false; break;
            case SDL_APP_DIDENTERFOREGROUND: state.focused = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.focused = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.focused = true;
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    state.redraw = true;
                break;
            default: break;
        }
        if (isFullscreenToggle(&e)) {
            // Flipping, not setting, makes two toggles in one poll cancel out.
            state.toggleFullscreen = !state.toggleFullscreen;  // not a key for the game (Alt+Enter is no Enter)
            continue;
        }
        state.pendingInput.push_back(e);  // the input mapping skips what is not input
    }
}

void applyPendingInput(Engine& engine, Renderer& renderer, WindowState& state) {
    for (const SDL_Event& e : state.pendingInput) {
        // Mouse and finger positions arrive in window pixels; the renderer knows the letterbox.
        auto [w, h] = windowSizeOf(e);
        // Positions are passed on as fractions of the window: x = 640 in a window 1280 wide
        // becomes 0.5.
        WindowToLogical toLogical = [&renderer, w = w, h = h](float x, float y) {
            return renderer.windowToLogical(x / static_cast<float>(w), y / static_cast<float>(h));
        };
        applySdlEvent(engine.input(), &e, toLogical);
    }
    // When several ticks are due in one turn, the first takes all waiting events. Without the
    // clear, the later ticks would apply them again.
    state.pendingInput.clear();
}

/// Where this frame's input comes from besides the devices: the script, heard by the recorder.
struct FrameInput {
    const InputScript* script = nullptr;
    InputRecorder* recorder = nullptr;

    // The order matters: the recorder opens the frame before any event can reach it, then the
    // devices are applied, then the script. A headless run passes an empty deviceEvents.
    void feed(Engine& engine, const std::function<void()>& deviceEvents) const {
        int64_t frame = engine.time().frame();
        if (recorder) recorder->beginFrame(frame);
        if (deviceEvents) deviceEvents();
        if (!script) return;
        std::vector<std::string> calls;
        script->applyFrame(frame, engine.input(), &calls);
        // The calls are recorded before the move below hands the vector to the engine.
        if (recorder)
            for (const std::string& call : calls) recorder->call(call);
        engine.queueCalls(std::move(calls));
    }
};

/// --frames done or the --until-scene loaded.
bool runComplete(const Engine& engine, const Options& o) {
    // Tested after a frame has run, so --frames 3 stops once the engine's frame counter reaches 3.
    if (o.frames && engine.time().frame() >= *o.frames) return true;
    return o.untilScene && engine.currentSceneName() == *o.untilScene;
}

/// True for a window's focus-loss event.
bool isFocusLoss(const SDL_Event& e) {
    return e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

void suspend(WindowState& state, Backends& b, Engine& engine) {
    // Suspended: progress is saved (on the save threads) and sound held until focus returns.
    // The game hears the loss when it runs again, also when the app was sent to the
    // background without the window saying it lost the focus (Android, the browser).
    if (std::none_of(state.pendingInput.begin(), state.pendingInput.end(), isFocusLoss)) {
        SDL_Event loss{};
        loss.type = SDL_WINDOWEVENT;
        loss.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        state.pendingInput.push_back(loss);
    }
    state.suspended = true;
    engine.saveProgress();
    if (b.audio) b.audio->pauseAll();
}

void resume(WindowState& state, Backends& b, FrameClock& clock) {
    state.suspended = false;
    state.redraw = true;
    if (b.audio) b.audio->resumeAll();
    clock.reset();
}

/// F11 or Alt+Enter: the other mode, remembered for the next start.
void toggleFullscreen(Renderer& renderer, const FullscreenChoice& choice) {
    choice.toggle(renderer.fullscreen(), [&](bool on) { return renderer.setFullscreen(on); });
}

/// With vsync the present has waited already; when nothing was drawn, sleeps until the next
/// tick is due. In a browser the page paces the loop instead: one pass per animation frame.
void waitForNextPass(bool drawn, const FrameClock& clock) {
#ifdef __EMSCRIPTEN__
    web::waitForNextPaint();
#else
    if (!drawn) SDL_Delay(static_cast<Uint32>(std::max(1.0, std::ceil(clock.untilNextTick() * 1000))));
#endif
}

#ifdef __EMSCRIPTEN__
/// The page's words around the game in the language the player picks.
void showPageWords(Engine& engine) {
    const TextTables& texts = engine.texts();
    if (texts.languages().empty()) return;
    const std::string& language = texts.languages()[static_cast<size_t>(texts.chosen(engine.settings()))];
    web::showPageWords(language, [&engine](const std::string& words) { return engine.shownWords(words); });
}
#endif

/// Game frames on the fixed tick, drawn after the ticks that are due. With vsync the present
/// paces the loop; without it, or when no tick is due, the loop sleeps until the next tick.
int runWindowed(Engine& engine, Backends& b, const Options& o, const FrameInput& input,
                const FullscreenChoice& fullscreen) {
    WindowState state;
    FrameClock clock;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    if (o.frames && *o.frames == 0) return kExitOk;
#ifdef __EMSCRIPTEN__
    // A page being hidden or closed may never run another pass: save there and then.
    web::onPageHidden([&engine] { engine.saveProgress(); });
    struct Unhook {
        ~Unhook() { web::onPageHidden({}); }
    } unhook;
#endif
    while (!state.quit && !stopSignal && !engine.quitRequested()) {
        pollWindowEvents(state);
        if (std::exchange(state.toggleFullscreen, false)) toggleFullscreen(*b.renderer, fullscreen);
        if (!state.focused) {
            if (!state.suspended) suspend(state, b, engine);
#ifdef __EMSCRIPTEN__
            web::waitForNextPaint();  // the page must run to deliver the focus back
#else
            SDL_WaitEventTimeout(nullptr, 100);
#endif
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        if (state.suspended) {
            resume(state, b, clock);
            last = now;
        }
        int ticks = clock.advance(static_cast<double>(now - last) / frequency);
        last = now;
        for (int i = 0; i < ticks && !engine.quitRequested(); ++i) {
            engine.runFrame(FrameClock::kTick,
                            [&](Input&) { input.feed(engine, [&] { applyPendingInput(engine, *b.renderer, state); }); });
            if (runComplete(engine, o)) return kExitOk;
        }
        bool draw = ticks > 0 || state.redraw;
        if (draw) {
            if (state.redraw) b.renderer->invalidate();
            engine.render();
            state.redraw = false;
        }
#ifdef __EMSCRIPTEN__
        showPageWords(engine);
#endif
        waitForNextPass(draw, clock);
    }
    return kExitOk;
}

/// Gamepads and the thumb buttons: a touch screen shows them from the start, --touch keeps them.
void setUpInput(Input& input, const Options& o) {
    input.forceTouchControls(o.touch);
    // Scripted runs leave the real devices alone, so neither a touch screen nor a gamepad on the
    // machine is set up.
    if (o.headless) return;
    input.setTouchScreen(hasTouchScreen());
    std::string error;
    if (!startGamepads(&error)) std::cerr << programNames().command << ": no gamepads: " << error << "\n";
}

// There is no clock and no sleep: each frame advances the game by o.dt, however long it took to
// compute. Without a frame limit, only the awaited scene, a quit or a signal ends the run.
int runHeadless(Engine& engine, const Options& o, const FrameInput& input) {
    int64_t frames = o.frames.value_or(INT64_MAX);
    for (int64_t f = 0; f < frames && !stopSignal && !engine.quitRequested(); ++f) {
        engine.runFrame(o.dt, [&](Input&) { input.feed(engine, {}); });
        if (o.untilScene && engine.currentSceneName() == *o.untilScene) break;
    }
    return kExitOk;
}

/// The options a replay of this run needs, as the recording's header says them.
std::vector<std::string> replayHeader(const Options& o, const Engine& engine, uint64_t seed) {
    std::string command = programNames().command + " --headless --input THIS_FILE --frames " + std::to_string(engine.time().frame()) +
                          " --seed " + std::to_string(seed);
    if (o.scene) command += " --scene '" + *o.scene + "'";
    for (const auto& [key, value] : o.sets) command += " --set '" + key + "=" + std::to_string(value) + "'";
    if (o.services != "local") command += " --services " + o.services;
    if (o.touch) command += " --touch";
    if (o.headless && o.dt != 1.0 / 60) command += " --dt " + realText(o.dt);
    return {"Input recorded by " + programNames().command + " --record. Replay it from a copy of the save folder as it was",
            "before the recording (or an empty one) with:", "  " + command};
}

bool writeRecording(const InputRecorder& recorder, const std::vector<std::string>& header, const std::string& path) {
    std::string error;
    if (writeFileAtomically(path, recorder.script(header), &error)) return true;
    std::cerr << programNames().command << ": --record: " << error << "\n";
    return false;
}
}  // namespace

std::string defaultContentDir() {
    // build.json serves as the sign that the folder compiled in exists on this machine; otherwise
    // the content is looked for beside the binary, or in the current directory if SDL gives no
    // base path.
    if (pathExists(std::string(VZ_CONTENT_DIR) + "/build.json")) return VZ_CONTENT_DIR;
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "content" : "content";
    SDL_free(base);
    return dir;
}

int runApplication(const Options& o, const Registry& registry) {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Android's Back arrives as a key (it pauses a level and backs out of panels) instead of closing the game.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
#ifdef __EMSCRIPTEN__
    // The loop hands control back to the page itself, once a pass; SDL would too at each present.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    std::string contentDir = o.contentDir.value_or(defaultContentDir());

    std::optional<InputScript> script;
    if (o.inputFile) {
        std::string error;
        auto text = readWholeFile(*o.inputFile, kMaxReadBytes, &error);
        if (!text) {
            std::cerr << programNames().command << ": --input: " << error << "\n";
            return kExitBadInput;
        }
        try {
            script = InputScript::parse(*text, *o.inputFile);
            script->checkCalls([&registry](std::string_view type, std::string_view operation) -> std::string {
                const TypeInfo* info = registry.find(type);
                if (!info) return "call: no behaviour type \"" + std::string(type) + "\"";
                const OperationInfo* op = info->operation(operation);
                if (!op || !op->isPublic) return "call: " + std::string(type) + " has no public operation \"" + std::string(operation) + "\"";
                return "";
            });
        } catch (const std::exception& e) {
            std::cerr << programNames().command << ": " << e.what() << "\n";
            return kExitBadInput;
        }
    }

    std::unique_ptr<ContentLibrary> content;
    try {
        content = std::make_unique<ContentLibrary>(contentDir);
    } catch (const ContentError& e) {
        std::cerr << programNames().command << ": content: " << e.what() << "\n";
        return kExitBadInput;
    }
    if (std::string problem = sceneOptionProblem(o, *content); !problem.empty()) {
        std::cerr << programNames().command << ": " << problem << "\n";
        return kExitBadInput;
    }

    std::string saveDir = saveDirectory(o);
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    if (ec) std::cerr << programNames().command << ": cannot make the save folder " << saveDir << ": " << ec.message() << "\n";
    // Held until the game has saved for the last time: the backends below go first.
    SaveFolderLock saveLock(saveDir);
    if (saveLock.result() == SaveFolderLock::Result::InUse) {
        std::cerr << programNames().command << ": the save folder " << saveDir
                  << " is in use by another game; close that one first or choose another with --save-dir\n";
        return kExitFailure;
    }
    Backends b;
    b.settings = std::make_unique<SettingsStore>(saveDir + "/settings.txt");
    b.settings->load();
    for (auto& [key, value] : o.sets) b.settings->setInt(key, value);
    if (o.services == "null")
        b.services = std::make_unique<NullServices>();
    else
        b.services = std::make_unique<LocalServices>(saveDir + "/services.json", content->path("services/achievements.json"));
    b.audio = openAudio(o);
    FullscreenChoice fullscreen(saveDir + "/window.txt");
    try {
        if (!o.headless)
            b.renderer = Renderer::createWindowed(programNames().title, 1280, 720,
                                                  {.canvas = o.screenshotFile.has_value(),
                                                   .fullscreen = o.fullscreen || fullscreen.load()});
        else if (o.screenshotFile)
            b.renderer = Renderer::createOffscreen();
    } catch (const std::exception& e) {
        std::cerr << programNames().command << ": " << e.what() << "\n";
        return kExitFailure;
    }
    if (b.renderer) b.renderer->setFont(fontPath(contentDir));

    EngineSetup setup;
    setup.registry = &registry;
    setup.content = content.get();
    setup.settings = b.settings.get();
    setup.services = b.services.get();
    setup.audio = b.audio.get();
    setup.renderer = o.headless ? nullptr : b.renderer.get();
    setup.seed = o.seed.value_or(std::random_device{}());
    setup.redirectFirstLoad = o.scene;
    // A headless run has no one to show a browser to: the address is only recorded.
    if (!o.headless)
        setup.openUrl = [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) std::cerr << programNames().command << ": cannot open " << url << ": " << SDL_GetError() << "\n";
        };

    int code = kExitOk;
    try {
        Engine engine(setup);
        InputRecorder recorder;
        FrameInput input{script ? &*script : nullptr, o.recordFile ? &recorder : nullptr};
        if (input.recorder) engine.input().setObserver(input.recorder);  // it hears a touch screen too
        setUpInput(engine.input(), o);
        engine.start();
        code = o.headless ? runHeadless(engine, o, input) : runWindowed(engine, b, o, input, fullscreen);
        engine.input().setObserver(nullptr);
        if (o.recordFile && !writeRecording(recorder, replayHeader(o, engine, setup.seed), *o.recordFile))
            code = kExitFailure;
        if (o.screenshotFile && b.renderer) {
            // Headless runs draw only this last frame.
            engine.renderWith(b.renderer.get());
            std::string error;
            if (!b.renderer->saveScreenshot(*o.screenshotFile, &error)) {
                std::cerr << programNames().command << ": --screenshot: " << error << "\n";
                code = kExitFailure;
            }
        }
        Json lastFrame = o.dumpFile ? dumpState(engine) : Json();
        engine.shutdown();
        if (o.dumpFile && !writeDump(std::move(lastFrame), engine, *o.dumpFile)) code = kExitFailure;
    } catch (const ContentError& e) {
        std::cerr << programNames().command << ": content: " << e.what() << "\n";
        return kExitBadInput;
    } catch (const std::exception& e) {
        // A library error the loader did not turn into a content error: still one line, never an abort.
        std::cerr << programNames().command << ": stopped: " << e.what() << "\n";
        return kExitFailure;
    }
    return code;
}

}  // namespace vz
