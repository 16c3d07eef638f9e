#pragma once
// What a behaviour may ask of the engine that runs it, and nothing else: objects found,
// spawned and destroyed, scene loads, the clocks, the input, the settings store, the online
// services, the content, random draws and two physics queries. `Behaviour::engine()` returns
// it; the engine (platform/app/Engine.h) implements it. The frame loop, drawing, the
// interface layer and the physics world stay behind it.
//
// When: every member may be called from a behaviour's hooks (see Behaviour.h), its delayed
// calls and the operations buttons call. Requests that change the world (destroy, loadScene,
// quit) are carried out at the end of the frame (Engine.h gives the frame's order); spawn,
// markPersistent and setVolumes act at once.
//
// Ownership: the engine owns every object, scene and service it hands out. A pointer
// returned here stays valid until the object's destruction is carried out (at the end of
// the frame that destroyed it or closed its scene); keep a `Ref<Object>` (or the object's
// `Life`) across frames to tell when it is gone. References to the clocks, the input, the
// store, the services, the content and the random source stay valid for the engine's life.
//
// The types named here are only declared: include the header of the one a file uses
// (platform/core/Time.h, platform/input/Input.h, platform/settings/SettingsStore.h, ...).
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Layers.h"
#include "platform/core/Math.h"
#include "platform/physics/RayHit.h"

namespace vz {

class ContentLibrary;
class Input;
class Object;
class Random;
class Services;
class SettingsStore;
class TextTables;
class Time;
struct TemplateRef;

class EngineApi {
public:
    /// What the main camera shows: the world point at the view's centre and half its size in
    /// world units (the half width is the half height times 16/9).
    struct View {
        Vec2 center, halfSize;
    };

    // --- objects ---

    /// The first object with this name: an active one if there is any, else an inactive one;
    /// the current scene is searched before the persistent objects, each in tree order
    /// (parents before children). Null when none has the name.
    virtual Object* find(std::string_view name) const = 0;

    /// Copies the template `templ` names into the current scene as a new root at the world
    /// `position` and `rotation` (degrees). Its components join the world and the creation
    /// hooks of the behaviours on its active objects run before this returns; each one's
    /// first-frame hook runs before its first contact or frame hook, and a copy spawned during
    /// the frame hooks first runs its own in the next frame. The scene owns the copy.
    /// Returns null, and spawns nothing, for an empty `templ`, while no scene is loaded, and
    /// for a template the content lacks or cannot build (the last with one line on stderr
    /// naming it).
    virtual Object* spawn(const TemplateRef& templ, Vec3 position, float rotation) = 0;

    /// Destroys `object` and its children at the end of this frame, or, with a `delay` above
    /// 0, at the end of the first frame after `delay` seconds of scaled time (a paused game
    /// holds it). Their disable hooks run then; pointers to them dangle afterwards and their
    /// `Ref`s read null. From the request on, contacts with the object are no longer
    /// delivered. Asking again for an object already on its way out, or destroyed, changes
    /// nothing.
    virtual void destroy(Object& object, float delay = 0) = 0;

    /// Moves the root of `object`'s tree, with all it holds, to the persistent objects, so it
    /// survives scene loads (and is searched and run after the current scene's objects).
    /// An object already persistent, or in no scene, is left where it is.
    virtual void markPersistent(Object& object) = 0;

    // --- scenes and the program ---

    /// Asks for the scene of that name (of the content's build order) to replace the current
    /// one at the end of the frame: the closing scene's disable hooks run, then the new
    /// scene's creation hooks. The last request of a frame wins. A name outside the build
    /// order is ignored, with one line on stderr naming it.
    virtual void loadScene(std::string_view name) = 0;
    /// The same by position in the build order (0 is the start-up scene). An index outside
    /// the build order is ignored, with one line on stderr giving it and the valid range.
    virtual void loadScene(int buildIndex) = 0;
    /// The current scene's position in the build order (-1 while none is loaded).
    virtual int currentBuildIndex() const = 0;

    /// Ends the run after this frame: every disable hook runs, then the settings and the
    /// services' progress are saved, waiting for the disk.
    virtual void quit() = 0;
    /// Opens a web page with the platform's opener (a browser tab, the system's browser;
    /// nothing in a headless run). The address is recorded for the state dump either way.
    virtual void openUrl(const std::string& url) = 0;

    // --- what the engine keeps for the whole run ---

    /// The frame's delta, the level and game clocks and the time scale (Time.h). Setting the
    /// time scale takes effect from the next frame's delta.
    virtual Time& time() = 0;
    /// This frame's keys, axes, buttons and fingers (Input.h). A key the interface layer used
    /// for the menu this frame is no longer seen as pressed.
    virtual Input& input() = 0;
    /// The settings store (SettingsStore.h). Writes change memory only; the engine saves
    /// them at its next safe moment. Warning: an engine made without a store or a services
    /// client (some of the engine's own tests) has none to give; the game's always has both.
    virtual SettingsStore& settings() = 0;
    /// The online services client (Services.h): achievements, scores, sign-in. Reports
    /// change memory only and are saved with the settings.
    virtual Services& services() = 0;
    /// The run's single source of random draws (Random.h), seeded at start: a replay with the
    /// same seed draws the same numbers in the same order, so every draw counts.
    virtual Random& random() = 0;
    /// The loaded content (ContentLibrary.h): documents, paths, the build order, layers.
    virtual ContentLibrary& content() = 0;
    /// The player's volumes for music (clips under music/) and for every other sound, 0 to 1,
    /// both 1 until set; values outside are taken as the nearest end. Heard at once, by voices
    /// already playing too. The engine does not store them: the settings store does.
    virtual void setVolumes(float music, float effects) = 0;
    /// The tables of shown words in each language (TextTables.h), read from content at start.
    virtual const TextTables& texts() const = 0;

    // --- the camera ---

    /// The main camera: the first active object with a camera, the current scene's before
    /// the persistent ones. Null when none is active.
    virtual Object* mainCamera() const = 0;
    /// What the main camera shows now (where code has put it so far this frame); none without
    /// a main camera.
    virtual std::optional<View> cameraView() const = 0;

    // --- physics queries ---
    // Both see every body where code has put it so far in this frame (a platform its frame
    // hook has just moved), not where the last physics step left it.

    /// Whether any enabled collider on one of `layers` (triggers included) overlaps the circle
    /// of `radius` world units round `center` (a radius of 0 asks about a point). A centre or
    /// radius that is not finite, or a negative radius, gives false with one line on stderr.
    virtual bool groundProbe(Vec2 center, float radius, LayerMask layers) const = 0;
    /// The closest enabled collider on one of `layers` that the segment from `origin` along
    /// `direction` (of any length but 0) meets within `maxLength` world units, with where it
    /// meets it, the surface's normal there and the distance. None when it meets nothing, or
    /// `direction` or `maxLength` is 0; values that are not finite, or a negative length, give
    /// none with one line on stderr.
    virtual std::optional<RayHit> sightRay(Vec2 origin, Vec2 direction, float maxLength, LayerMask layers) const = 0;

protected:
    EngineApi() = default;
    ~EngineApi() = default;
    EngineApi(const EngineApi&) = delete;
    EngineApi& operator=(const EngineApi&) = delete;
};

}  // namespace vz
