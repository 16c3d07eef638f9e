#pragma once
// Behaviours: the game's logic, attached to scene objects.
//
// Lifecycle contract (the game's timing relies on it):
//  - onCreate: when the object is built. For a scene, after every object of the scene
//    exists (so lookups by name resolve); for a spawned copy, inside the spawn call.
//    An object that starts inactive gets it when it is first activated.
//  - onFirstFrame: once, before the behaviour's first physics contact and first onFrame.
//    Every creation hook of a scene runs before any first-frame hook.
//  - onFrame: once per frame while active, in scene order, also while the time scale is 0
//    (the delta is then 0). Objects spawned during the pass wait for the next frame.
//  - onTriggerEnter/Exit, onCollisionEnter/Exit: after the physics step, for contacts of
//    this object's own colliders (not its children's).
//  - onDisable: when the behaviour stops being active for any reason: its object or a
//    parent is deactivated or destroyed, its scene closes, or the application quits.
// Delayed calls (invoke) run on scaled time, also for inactive objects, and are dropped
// with a destroyed object.
#include <string>
#include <string_view>

#include "platform/core/Life.h"
#include "platform/core/Reflection.h"

namespace vz {

class Object;
class Collider;
class Engine;
class EngineApi;

class Behaviour {
public:
    virtual ~Behaviour() = default;
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void onCreate() {}
    virtual void onFirstFrame() {}
    virtual void onFrame() {}
    virtual void onTriggerEnter(Collider& other) {}
    virtual void onTriggerExit(Collider& other) {}
    virtual void onCollisionEnter(Collider& other) {}
    virtual void onCollisionExit(Collider& other) {}
    virtual void onDisable() {}

    /// The content type name, fields and operations of this behaviour's class.
    virtual const TypeInfo& typeInfo() const = 0;

    Object& object() const { return *object_; }
    /// The engine that runs it (EngineApi.h): lookups, spawning, destruction, scene loads, time, input, the store.
    EngineApi& engine() const;
    /// Active when its own flag is set and its object is active in the hierarchy.
    bool isActive() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    /// Runs this behaviour's own operation `operation` once, after `seconds` of scaled time.
    /// Warning: an unknown operation name throws at once, so typos show in tests.
    void invoke(std::string_view operation, float seconds);
    /// Cancels every pending delayed call of this behaviour.
    void cancelInvokes();

    /// Its creation and first-frame hooks have run: its frame hook runs whenever it is active.
    bool started() const { return created && firstFrameDone; }

private:
    // Lifecycle bookkeeping, the engine's alone: which hooks have run, and whether it counted
    // as active when last looked at (so onDisable runs once per stop). Its object attaches it.
    friend class Engine;
    friend class Object;
    void attach(Object& object) { object_ = &object; }
    bool created = false, firstFrameDone = false, wasActive = false;

    Object* object_ = nullptr;
    bool enabled_ = true;
};

/// Declares the content type of a behaviour class; define `static const TypeInfo& type()`.
#define VZ_BEHAVIOUR(Class)                                              \
public:                                                                  \
    static const ::vz::TypeInfo& type();                                 \
    const ::vz::TypeInfo& typeInfo() const override { return type(); }  \
                                                                         \
private:

}  // namespace vz
