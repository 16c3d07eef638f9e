#pragma once
// The engine: owns the loaded scenes, runs the frame and offers the game its services
// (finding objects, spawning, destroying, scene loading, time, input, the settings
// store, online services, physics queries). Behaviours see it only as EngineApi
// (platform/core/EngineApi.h, where those services are documented); this header is for the
// application, the tools and the engine's own tests.
//
// The frame is a fixed tick of 1/60 s, windowed and headless alike (the windowed loop runs the
// ticks that are due and draws after them, see FrameClock). A frame, in this order:
//  1. time: delta = the tick x time scale; level and game clocks;
//  2. input sampled ("pressed this frame" holds only in the frame the key went down),
//     UI presses, focus keys and shortcuts dispatched (UiLayer), then scripted calls;
//  3. first-frame hooks of behaviours that have not had theirs;
//  4. physics: fixed 1/60 s steps from an accumulator of scaled time, each followed by
//     the contact hooks of the events it produced;
//  5. frame hooks of active behaviours in scene order (first-frame hooks of objects
//     spawned during physics run first);
//  6. delayed calls whose time has come (scaled time; inactive objects too), then the camera
//     pass: the main camera's follower places it for the frame (CameraFollower);
//  7. animators and audio advance (the frame's animator pass, sound sources' loudness);
//  8. end of frame: destroy requests, then a requested scene load (closing scene's disable
//     hooks, then the new scene's creation hooks, then the camera pass again so the new
//     scene's first picture is framed), then the online services' update, then, at a safe
//     moment (a scene ended, the game paused, or a second passed), changed settings and
//     services progress are handed to their save threads.
// Drawing is not part of the tick: the caller draws after the ticks it ran (see Application).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorClock.h"
#include "platform/core/AudioSource.h"
#include "platform/core/EngineApi.h"
#include "platform/core/Fields.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/app/TextTables.h"
#include "platform/physics/PhysicsWorld.h"

namespace vz {

class AudioDevice;
class ContentLibrary;
class Registry;
class Renderer;
class Services;
struct ServicesScreen;
class SettingsStore;
class SceneBuilder;
class ScenePictures;
class ScenePreparation;
class UiLayer;

struct EngineSetup {
    const Registry* registry = nullptr;
    ContentLibrary* content = nullptr;
    SettingsStore* settings = nullptr;
    Services* services = nullptr;
    AudioDevice* audio = nullptr;       ///< null: no sound at all
    Renderer* renderer = nullptr;       ///< null: nothing is drawn
    uint64_t seed = 0;
    std::optional<std::string> redirectFirstLoad;  ///< --scene: where the start-up scene's first load goes
    std::function<void(const std::string&)> openUrl;  ///< the platform's URL opener
};

/// One scene load, for the state dump.
struct SceneLoadRecord {
    int64_t frame;  ///< the first frame that scene ran
    std::string name;
    int buildIndex;
};

class Engine : public EngineApi, public ObjectHost, public SoundListener {
public:
    explicit Engine(EngineSetup setup);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- for behaviours (EngineApi.h says what each does) ---
    Object* find(std::string_view name) const override;
    Object* spawn(const TemplateRef& templ, Vec3 position, float rotation) override;
    /// Spawns the template of that name (see EngineApi::spawn).
    Object* spawn(std::string_view templateName, Vec3 position, float rotation);
    void destroy(Object& object, float delay = 0) override;
    void loadScene(std::string_view name) override;
    void loadScene(int buildIndex) override;
    int currentBuildIndex() const override;
    const std::string& currentSceneName() const;
    void markPersistent(Object& object) override;
    void quit() override;
    bool quitRequested() const { return quitRequested_; }
    void openUrl(const std::string& url) override;
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    Time& time() override { return time_; }
    const Time& time() const { return time_; }
    Input& input() override { return input_; }
    SettingsStore& settings() override { return *setup_.settings; }
    Services& services() override { return *setup_.services; }
    /// The services client, or null when the engine runs without one.
    Services* servicesIfAny() const { return setup_.services; }
    /// How to close an open services screen, in the words of the device being played.
    const std::string& servicesCloseHint(const ServicesScreen& screen) const;
    Random& random() override { return random_; }
    PhysicsWorld& physics() { return *physics_; }
    const LayerTable& layers() const;
    ContentLibrary& content() override { return *setup_.content; }
    Object* mainCamera() const override;
    std::optional<View> cameraView() const override;
    bool groundProbe(Vec2 center, float radius, LayerMask layers) const override;
    std::optional<RayHit> sightRay(Vec2 origin, Vec2 direction, float maxLength, LayerMask layers) const override;

    // --- for the application ---
    /// Loads build index 0 (the start-up scene).
    void start();
    /// Runs one frame of `realDelta` unscaled seconds (the tick); `feedInput` applies this frame's
    /// device or scripted events after the previous frame's key state is put aside.
    void runFrame(double realDelta, const std::function<void(Input&)>& feedInput = {});
    /// Runs the disable hooks of everything still loaded and saves the settings and the services'
    /// progress, waiting for the disk (idempotent).
    void shutdown();
    /// Hands changed settings and services progress to their save threads and returns at once
    /// (the application calls it when the window loses focus).
    void saveProgress();
    /// Calls a public operation on the first behaviour of that type in the loaded scenes.
    /// Returns false (and says why in `error`) when there is none.
    bool callOperation(std::string_view type, std::string_view operation, std::string* error);
    /// "Type.Operation" calls to make in the next frame, after input, as a button would.
    void queueCalls(std::vector<std::string> calls);
    /// Draws the current state with the renderer (if any), as the game loop does: the pass that
    /// loaded a scene draws nothing (the window keeps the last picture), and the new scene's first
    /// picture waits a few passes at most until the copies it draws from are made, a slice a pass.
    void render();
    /// Draws the current state with the given renderer, whole, at once (screenshots, tests).
    void renderWith(Renderer* renderer);

    Scene* currentScene() const { return current_.get(); }
    Scene& persistentScene() { return *persistent_; }
    const std::vector<SceneLoadRecord>& sceneLoads() const { return loads_; }
    const Registry& registry() const { return *setup_.registry; }
    AudioDevice* audioDevice() const { return setup_.audio; }

    /// Where a UI object's rectangle lies on the canvas (top-left, size).
    std::pair<Vec2, Vec2> uiRect(const Object& object) const;
    /// The interface layer: press routing, key and gamepad focus, menu shortcuts.
    UiLayer& ui() { return *ui_; }
    /// A text as shown in the language the settings pick (the text itself when untranslated).
    std::string shownWords(const std::string& text) const {
        return setup_.settings ? texts_.shown(text, *setup_.settings) : text;
    }
    const TextTables& texts() const override { return texts_; }
    /// A line of a services screen as shown: its name and its state each in the player's language.
    std::string shownServicesLine(const std::string& line) const;

    /// Visits every loaded object, parents first: the current scene, then persistent objects.
    template <class F>
    void visitLoaded(F&& f) const {
        if (current_) current_->visit(f);
        persistent_->visit(f);
    }
    /// Hands over the ordered lists of each loaded scene, in the order of visitLoaded, so a
    /// pass over them meets objects as a walk of the tree would.
    template <class F>
    void forEachIndex(F&& f) const {
        if (current_) f(current_->index());
        f(persistent_->index());
    }

    // ObjectHost
    void activeFlagChanged(Object& object, bool wasActiveInHierarchy) override;
    EngineApi& engine() override { return *this; }
    void schedule(Behaviour& b, std::function<void(Behaviour&)> call, float seconds) override;
    void cancelScheduled(Behaviour& b) override;

    // SoundListener: sounds are heard from the main camera's view (everything at full volume
    // while there is no camera).
    float loudnessAt(Vec2 position, float fadeDistance) const override;
    void setVolumes(float music, float effects) override;
    float volumeFor(bool music) const override { return music ? musicVolume_ : effectsVolume_; }
    float heardVolumeFor(bool music) const override { return music ? heard_.music : heard_.effects; }
    float heardLoudnessAt(Vec2 position, float fadeDistance) const override;

    /// Runs creation hooks of `root`'s subtree where due (used by the builder after a spawn).
    void createSubtree(Object& root);

private:
    struct DelayedCall {
        Life life;
        Behaviour* behaviour;
        std::function<void(Behaviour&)> call;
        double due;
        uint64_t order;
    };
    struct DelayedDestroy {
        Life life;
        double due;
    };

    void performLoad();
    void buildScene(const std::string& name, int buildIndex);
    void decodePictures(Scene& scene);
    /// Gets the scene after the current one in build order ready, a slice of work a frame;
    /// once it is, makes copies ahead for the renderer (Renderer::prepareAhead).
    void prepareAhead();
    /// Draws the frame; a new scene's first picture may wait (see render).
    void drawFrame(Renderer* renderer, bool firstPicture);
    void closeScene();
    void runFirstFrameHooks();
    void stepPhysics();
    void dispatchContacts();
    void runFrameHooks();
    void runDelayedCalls();
    void carryOutDestroys();
    void dispatchInput();
    void runCalls();
    void runFirstFrameHook(Behaviour& b);
    void sendContact(const ContactEvent& event);
    void advanceAnimatorsAndAudio();
    void shareCrowds();
    static float loudnessFrom(const std::optional<View>& view, Vec2 position, float fadeDistance);
    void saveAtSafeMoment(double realDelta, bool sceneEnded);
    /// The camera pass: the main camera's follower places it for the frame.
    void frameCamera();
    /// The world rectangle the current scene's tile grids cover, or none without grids.
    std::optional<Bounds> tileBounds();
    void disableSubtree(Object& root);
    void enableSubtree(Object& root);
    void bindComponents(Object& root);
    /// Fills `out` with the behaviours whose frame hook runs this frame, in run order.
    void behavioursInOrder(std::vector<Behaviour*>& out) const;

    EngineSetup setup_;
    Time time_;
    // Before the scenes, so it outlives the animators that follow it.
    AnimatorClock animatorClock_;
    struct Crowd {
        int clip = 0;
        float sum = 0, loudest = 0;
    };
    /// This frame's sounding sources in scene order, and their crowds by clip; few sound at
    /// once, so plain lists (their memory kept from frame to frame).
    std::vector<AudioSource*> sounding_;
    std::vector<Crowd> crowds_;
    Crowd* crowdOf(int clip);
    Input input_;
    float musicVolume_ = 1, effectsVolume_ = 1;
    Random random_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<SceneBuilder> builder_;
    std::unique_ptr<ScenePictures> pictures_;  ///< what a loaded scene can show, decoded at its load
    std::unique_ptr<ScenePreparation> preparation_;  ///< the next scene's pictures, decoded ahead
    /// Seconds a pass spends making a new scene's copies, and the most passes its picture waits.
    static constexpr double kFirstPictureSlice = 0.0015;
    static constexpr int kFirstPictureMostPasses = 8;
    int newScenePasses_ = -1;  ///< passes since a scene loaded while its first picture waits; -1 once shown
    std::unique_ptr<UiLayer> ui_;
    TextTables texts_;
    std::unique_ptr<Scene> current_, persistent_;
    std::vector<SceneLoadRecord> loads_;
    std::optional<std::string> pendingLoadName_;
    std::optional<int> pendingLoadIndex_;
    bool firstLoadRedirected_ = false, quitRequested_ = false, shutDown_ = false;
    std::vector<Life> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<DelayedCall> delayedCalls_;
    uint64_t delayedOrder_ = 0;
    double physicsAccumulator_ = 0;
    double secondsSinceSave_ = 0;
    bool pausedAtLastSave_ = false;
    std::optional<std::optional<View>> frameView_;
    /// What the last audio pass heard the sources with: the view and the player's volumes.
    struct Hearing {
        std::optional<View> view;
        float music = 1, effects = 1;
    } heard_;
    size_t tileBoundsLoad_ = SIZE_MAX;  ///< the count of scene loads when tileBounds_ was found
    std::optional<Bounds> tileBounds_;  ///< the camera's view, held while every source listens
    std::vector<std::string> scriptedCalls_;
    std::vector<std::string> openedUrls_;
    struct AwaitingFirstFrame {
        Life life;
        Behaviour* behaviour;
    };
    std::vector<AwaitingFirstFrame> awaitingFirstFrame_;
    std::vector<Behaviour*> frameHookList_;  ///< storage for each frame's list of hooks, kept between frames
};

}  // namespace vz
