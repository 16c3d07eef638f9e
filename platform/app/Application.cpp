#include "platform/app/Application.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "platform/app/ContentLibrary.h"
#include "platform/app/Engine.h"
#include "platform/app/StateDump.h"
#include "platform/audio/AudioDevice.h"
#include "platform/input/InputScript.h"
#include "platform/input/SdlInputMapping.h"
#include "platform/render/Renderer.h"
#include "platform/services/LocalServices.h"
#include "platform/services/NullServices.h"
#include "platform/settings/AtomicFile.h"
#include "platform/settings/SettingsStore.h"

#ifndef VZ_CONTENT_DIR
#define VZ_CONTENT_DIR "content"
#endif

namespace vz {

namespace {
std::atomic<bool> stopSignal{false};
extern "C" void onStopSignal(int) { stopSignal = true; }

struct Backends {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Services> services;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<Renderer> renderer;
};

std::string saveDirectory(const Options& o) {
    if (o.saveDir) return *o.saveDir;
    char* pref = SDL_GetPrefPath("Varzeon", "Varzeon");
    std::string dir = pref ? pref : ".";
    SDL_free(pref);
    if (!dir.empty() && dir.back() == '/') dir.pop_back();
    return dir;
}

std::unique_ptr<AudioDevice> openAudio(const Options& o) {
    if (o.headless || o.mute) return AudioDevice::createSilent();
    try {
        return AudioDevice::createSdl();
    } catch (const std::exception& e) {
        std::cerr << "varzeon: no sound: " << e.what() << "\n";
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
    Json after = dumpState(engine);
    state["settings"] = after["settings"];
    state["services"] = after["services"];
    std::ofstream out(path);
    out << state.dump(1) << "\n";
    if (!out) std::cerr << "varzeon: cannot write the dump to " << path << "\n";
    return static_cast<bool>(out);
}

/// Window events the loop cares about beyond input: quit, focus.
struct WindowState {
    bool quit = false, focused = true;
};

/// The size of the window an input event happened in (the game has one window).
std::pair<int, int> windowSizeOf(const SDL_Event& e) {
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
    return {std::max(w, 1), std::max(h, 1)};
}

void pumpWindowEvents(Engine& engine, Renderer& renderer, WindowState& state) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: state.quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: state.focused = false; break;
            case SDL_APP_DIDENTERFOREGROUND: state.focused = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) state.focused = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) state.focused = true;
                break;
            default: break;
        }
        // Mouse and finger positions arrive in window pixels; the renderer knows the letterbox.
        auto [w, h] = windowSizeOf(e);
        WindowToLogical toLogical = [&renderer, w = w, h = h](float x, float y) {
            return renderer.windowToLogical(x / static_cast<float>(w), y / static_cast<float>(h));
        };
        applySdlEvent(engine.input(), &e, toLogical);
    }
}

int runWindowed(Engine& engine, Backends& b) {
    WindowState state;
    Uint64 last = SDL_GetPerformanceCounter();
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!state.quit && !stopSignal && !engine.quitRequested()) {
        bool wasFocused = state.focused;
        // Events are gathered into the input inside the frame, after last frame's keys are put aside.
        bool pumped = false;
        if (!state.focused) {
            SDL_WaitEventTimeout(nullptr, 100);
            pumpWindowEvents(engine, *b.renderer, state);
            pumped = true;
            if (!state.focused) continue;
            if (b.audio) b.audio->resumeAll();
            last = SDL_GetPerformanceCounter();
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(0.1, static_cast<double>(now - last) / frequency);
        last = now;
        engine.runFrame(dt, [&](Input&) {
            if (!pumped) pumpWindowEvents(engine, *b.renderer, state);
        });
        engine.render();
        if (wasFocused && !state.focused) {
            // Suspended: the store is saved and sound held until focus returns.
            b.settings->flush();
            if (b.audio) b.audio->pauseAll();
        }
    }
    return kExitOk;
}

int runHeadless(Engine& engine, const Options& o, const InputScript* script) {
    int64_t frames = o.frames.value_or(INT64_MAX);
    for (int64_t f = 0; f < frames && !stopSignal && !engine.quitRequested(); ++f) {
        engine.runFrame(o.dt, [&](Input& input) {
            if (!script) return;
            std::vector<std::string> calls;
            script->applyFrame(engine.time().frame(), input, &calls);
            engine.queueCalls(std::move(calls));
        });
        if (o.untilScene && engine.currentSceneName() == *o.untilScene) break;
    }
    return kExitOk;
}
}  // namespace

std::string defaultContentDir() {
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
    std::string contentDir = o.contentDir.value_or(defaultContentDir());

    std::optional<InputScript> script;
    if (o.inputFile) {
        auto text = readWholeFile(*o.inputFile);
        if (!text) {
            std::cerr << "varzeon: --input: cannot read " << *o.inputFile << "\n";
            return kExitBadInput;
        }
        try {
            script = InputScript::parse(*text, *o.inputFile);
        } catch (const std::exception& e) {
            std::cerr << "varzeon: " << e.what() << "\n";
            return kExitBadInput;
        }
    }

    std::unique_ptr<ContentLibrary> content;
    try {
        content = std::make_unique<ContentLibrary>(contentDir);
    } catch (const ContentError& e) {
        std::cerr << "varzeon: content: " << e.what() << "\n";
        return kExitBadInput;
    }

    Backends b;
    std::string saveDir = saveDirectory(o);
    std::error_code ec;
    std::filesystem::create_directories(saveDir, ec);
    b.settings = std::make_unique<SettingsStore>(saveDir + "/settings.txt");
    b.settings->load();
    for (auto& [key, value] : o.sets) b.settings->setInt(key, value);
    if (o.services == "null")
        b.services = std::make_unique<NullServices>();
    else
        b.services = std::make_unique<LocalServices>(saveDir + "/services.json", content->path("services/achievements.json"));
    b.audio = openAudio(o);
    try {
        if (!o.headless)
            b.renderer = Renderer::createWindowed("Varzeon", 1280, 720);
        else if (o.screenshotFile)
            b.renderer = Renderer::createOffscreen();
    } catch (const std::exception& e) {
        std::cerr << "varzeon: " << e.what() << "\n";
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
            if (SDL_OpenURL(url.c_str()) != 0) std::cerr << "varzeon: cannot open " << url << ": " << SDL_GetError() << "\n";
        };

    int code = kExitOk;
    try {
        Engine engine(setup);
        engine.start();
        code = o.headless ? runHeadless(engine, o, script ? &*script : nullptr) : runWindowed(engine, b);
        if (o.screenshotFile && b.renderer) {
            // Headless runs draw only this last frame.
            engine.renderWith(b.renderer.get());
            std::string error;
            if (!b.renderer->saveScreenshot(*o.screenshotFile, &error)) {
                std::cerr << "varzeon: --screenshot: " << error << "\n";
                code = kExitFailure;
            }
        }
        Json lastFrame = o.dumpFile ? dumpState(engine) : Json();
        engine.shutdown();
        if (o.dumpFile && !writeDump(std::move(lastFrame), engine, *o.dumpFile)) code = kExitFailure;
    } catch (const ContentError& e) {
        std::cerr << "varzeon: content: " << e.what() << "\n";
        return kExitBadInput;
    } catch (const std::exception& e) {
        // A library error the loader did not turn into a content error: still one line, never an abort.
        std::cerr << "varzeon: stopped: " << e.what() << "\n";
        return kExitFailure;
    }
    return code;
}

}  // namespace vz
