/*
 * Runs the game: it owns the current scene and a persistent one that outlives scene changes, and
 * drives both through runFrame(). start() builds the first scene; each frame then goes through
 * input, first-frame hooks, fixed physics steps with their contacts, frame hooks, delayed calls,
 * camera, animation and sound. Hooks can ask for destruction or a scene load at any point, but
 * such requests are only recorded and carried out near the end of the frame, so objects are not
 * freed under a running hook. Queues that outlast a call store a Life beside the raw pointer, and
 * that pointer may be used only while life->object is set.
 */
#include "platform/app/Engine.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/app/ContentLibrary.h"
#include "platform/app/Program.h"
#include "platform/app/SceneBuilder.h"
#include "platform/app/ScenePictures.h"
#include "platform/app/ScenePreparation.h"
#include "platform/app/UiLayer.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Registry.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/settings/SettingsStore.h"

namespace vz {

namespace {
constexpr double kPhysicsStep = 1.0 / 60.0;
// Five steps cover 5/60 s, about 83 ms of game time; stepPhysics() drops most of what a longer
// frame leaves over.
constexpr int kMaxPhysicsStepsPerFrame = 5;
/// Seconds a frame spends getting the next scene ready (at least one picture, or its listing),
/// or, once it is, making copies ahead.
constexpr double kPreparationSlice = 0.001;
}  // namespace

const LayerTable& Engine::layers() const { return setup_.content->layers(); }

// The other members are made from setup_, whose content and registry must be set, and preparation_
// refers to pictures_, so both must be initialised before their users. No scene exists until
// start(); the methods here treat an empty current_ as "no scene".
Engine::Engine(EngineSetup setup)
    : setup_(std::move(setup)),
      random_(setup_.seed),
      physics_(std::make_unique<PhysicsWorld>(setup_.content->layers())),
      builder_(std::make_unique<SceneBuilder>(*setup_.registry, *setup_.content)),
      pictures_(std::make_unique<ScenePictures>(*setup_.registry, *setup_.content)),
      preparation_(std::make_unique<ScenePreparation>(*setup_.registry, *setup_.content, *pictures_)),
      ui_(std::make_unique<UiLayer>(*this)),
      texts_(*setup_.content),
      persistent_(std::make_unique<Scene>("Persistent", -1)) {}

Engine::~Engine() {
    // The closing hooks need both scenes alive, so they run before either is freed. The scenes
    // then go explicitly, ahead of the physics world and the other members their objects are bound
    // to.
    shutdown();
    current_.reset();
    persistent_.reset();
}

// ---------------------------------------------------------------- lookups

Object* Engine::find(std::string_view name) const {
    // Being active outranks being in the current scene: an active persistent object is returned
    // before an inactive one of the same name in the current scene.
    for (bool activeOnly : {true, false}) {
        if (current_)
            if (Object* o = current_->find(name, activeOnly)) return o;
        if (Object* o = persistent_->find(name, activeOnly)) return o;
    }
    return nullptr;
}

// The first active camera in index order wins, or null if there is none. The walk has no early
// exit, so the test on `found` is what keeps the first.
Object* Engine::mainCamera() const {
    Object* found = nullptr;
    forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.cameras)
            if (!found && o->activeInHierarchy()) found = o;
    });
    return found;
}

int Engine::currentBuildIndex() const { return current_ ? current_->buildIndex() : -1; }

const std::string& Engine::currentSceneName() const {
    static const std::string none;
    return current_ ? current_->name() : none;
}

bool Engine::groundProbe(Vec2 center, float radius, LayerMask layers) const {
    return physics_->overlapCircle(center, radius, layers);
}

std::optional<RayHit> Engine::sightRay(Vec2 origin, Vec2 direction, float maxLength, LayerMask layers) const {
    return physics_->raycast(origin, direction, maxLength, layers);
}

void Engine::openUrl(const std::string& url) {
    // Recorded even when no handler is set up to open it.
    openedUrls_.push_back(url);
    if (setup_.openUrl) setup_.openUrl(url);
}

// ---------------------------------------------------------------- objects

void Engine::bindComponents(Object& root) {
    root.visit([&](Object& o) {
        // Bodies and colliders that already belong to a world are passed over, so binding a tree
        // again does not add them twice.
        if (o.body() && !o.body()->world) physics_->addBody(*o.body());
        for (auto& c : o.colliders())
            if (!c->world) physics_->addCollider(*c);
        if (AudioSource* a = o.audio())
            a->bind(setup_.audio, a->clip.empty() ? std::string() : setup_.content->path(a->clip), this, &o);
        if (Animator* a = o.animator()) a->follow(animatorClock_, o.activeInHierarchy());
    });
}

// Runs onCreate for the behaviours of active objects that have not had it yet. Objects and
// behaviours are listed before any hook runs, because a hook may change the tree. Those under an
// inactive object are skipped and get their turn through enableSubtree().
void Engine::createSubtree(Object& root) {
    std::vector<Object*> objects;
    root.visit([&](Object& o) { objects.push_back(&o); });
    for (Object* o : objects)
        if (o->audio() && o->activeInHierarchy()) o->audio()->objectActivated(true);
    std::vector<std::pair<Life, Behaviour*>> due;
    for (Object* o : objects)
        for (auto& b : o->behaviours()) due.emplace_back(o->life(), b.get());
    for (auto& [life, b] : due) {
        // The Life is tested first: once the object is gone, `b` dangles and must not be read.
        if (!life->object || b->created || !b->object().activeInHierarchy()) continue;
        // Set before the hook, so that a hook which leads back here for the same object does not
        // create it twice. A disabled behaviour gets onCreate too, but with wasActive false it is
        // owed no onDisable.
        b->created = true;
        b->wasActive = b->enabled();
        awaitingFirstFrame_.push_back({life, b});
        b->onCreate();
    }
}

// Returns null when there is no scene or the template cannot be built. On success onCreate has
// already run, while onFirstFrame waits for the next runFirstFrameHooks().
Object* Engine::spawn(std::string_view templateName, Vec3 position, float rotation) {
    if (!current_) return nullptr;
    std::unique_ptr<Object> object;
    try {
        // Paths in the template that point outside it are looked up in the current scene first,
        // then among the persistent objects.
        object = builder_->buildTemplate(templateName, [&](std::string_view path) -> Object* {
            if (Object* o = current_->findPath(path)) return o;
            return persistent_->findPath(path);
        });
    } catch (const ContentError& e) {
        std::cerr << programNames().command << ": cannot spawn: " << e.what() << "\n";
        return nullptr;
    }
    if (!object) return nullptr;
    // Placed before binding and creation, so physics receives the body where it belongs and
    // onCreate sees the final position.
    object->setLocalPosition(position);
    object->setLocalRotation(rotation);
    Object& placed = current_->addRoot(std::move(object), this);
    bindComponents(placed);
    createSubtree(placed);
    // Still valid if a creation hook called destroy() on it, since that only queues the object.
    return &placed;
}

Object* Engine::spawn(const TemplateRef& templ, Vec3 position, float rotation) {
    return templ ? spawn(std::string_view(templ.name), position, rotation) : nullptr;
}

// A delay is measured in game time: called at 10.0 with 0.5, the object is due at 10.5. Without
// one, it is flagged and queued once, however often it is asked for, and stays alive until
// carryOutDestroys().
void Engine::destroy(Object& object, float delay) {
    if (object.destroyed()) return;
    if (delay > 0) {
        delayedDestroys_.push_back({object.life(), time_.gameTimePrecise() + delay});
        return;
    }
    if (object.destroyRequested()) return;
    object.markDestroyRequested();
    destroyQueue_.push_back(object.life());
}

void Engine::carryOutDestroys() {
    // The queue is taken out first, so a destroy() made by an onDisable hook below goes into a
    // fresh queue and waits for the next pass.
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& life : queue) {
        Object* o = life->object;
        // An object queued together with its ancestor may already have been freed with it.
        if (!o || o->destroyed()) continue;
        bool wasActive = o->activeInHierarchy();
        // onDisable runs while the object is still attached and not yet marked destroyed, so the
        // hook can still reach its surroundings.
        if (wasActive) disableSubtree(*o);
        o->markDestroyed();
        std::unique_ptr<Object> owned = o->parent() ? o->parent()->detachChild(*o) : o->scene()->detachRoot(*o);
        owned.reset();
    }
}

void Engine::markPersistent(Object& object) {
    // The whole tree moves, even when a child was passed, because a scene owns its objects through
    // their roots. No hooks run; the tree merely escapes closeScene(), which handles current_
    // alone.
    Object& root = object.root();
    Scene* from = root.scene();
    if (!from || from == persistent_.get()) return;
    auto owned = from->detachRoot(root);
    if (owned) persistent_->addRoot(std::move(owned), this);
}

// Call after the flag has changed, with the state from before. Switching a flag under an inactive
// parent leaves the effective state false both times, so nothing runs.
void Engine::activeFlagChanged(Object& object, bool wasActiveInHierarchy) {
    bool now = object.activeInHierarchy();
    if (wasActiveInHierarchy && !now) disableSubtree(object);
    if (!wasActiveInHierarchy && now) enableSubtree(object);
}

void Engine::disableSubtree(Object& root) {
    std::vector<Object*> objects;
    root.visit([&](Object& o) { objects.push_back(&o); });
    for (Object* o : objects)
        if (o->audio()) o->audio()->objectActivated(false);
    for (Object* o : objects)
        for (auto& b : o->behaviours())
            if (b->wasActive) {
                // Cleared before the hook, so one activation is answered by one onDisable even if
                // the hook switches something off again.
                b->wasActive = false;
                b->onDisable();
            }
}

void Engine::enableSubtree(Object& root) {
    // Creation hooks of objects that start inactive run at their first activation.
    std::vector<Object*> objects;
    root.visit([&](Object& o) {
        if (o.activeInHierarchy()) objects.push_back(&o);
    });
    // Behaviours already created only become active again and get no second onCreate. Those not
    // yet created are left to createSubtree(), which also wakes the sound sources.
    for (Object* o : objects)
        for (auto& b : o->behaviours())
            if (b->created && b->enabled()) b->wasActive = true;
    createSubtree(root);
}

// ---------------------------------------------------------------- delayed calls

void Engine::schedule(Behaviour& b, std::function<void(Behaviour&)> call, float seconds) {
    // The running number breaks ties between calls due at the same time. A call scheduled by a
    // frame hook with zero seconds still runs in the same frame, since delayed calls follow the
    // frame hooks.
    delayedCalls_.push_back({b.object().life(), &b, std::move(call), time_.gameTimePrecise() + seconds, delayedOrder_++});
}

void Engine::cancelScheduled(Behaviour& b) {
    std::erase_if(delayedCalls_, [&](const DelayedCall& c) { return c.behaviour == &b; });
}

void Engine::runDelayedCalls() {
    // The small allowance keeps a call due exactly now from slipping a frame through rounding.
    double now = time_.gameTimePrecise() + 1e-9;
    std::vector<DelayedCall> due;
    for (auto it = delayedCalls_.begin(); it != delayedCalls_.end();) {
        if (!it->life->object) {
            it = delayedCalls_.erase(it);
        } else if (it->due <= now) {
            // Due calls are moved out before any is run, because a call may schedule or cancel
            // others and change delayedCalls_. One scheduled during this pass waits for the next
            // frame.
            due.push_back(std::move(*it));
            it = delayedCalls_.erase(it);
        } else {
            ++it;
        }
    }
    // Calls due at 2.0 (order 7), 1.5 (order 9) and 2.0 (order 3) run as 9, 3, 7.
    std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& c : due)
        if (c.life->object) c.call(*c.behaviour);

    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (!it->life->object) {
            it = delayedDestroys_.erase(it);
        } else if (it->due <= now) {
            // The pointer is read before erase() invalidates the entry. destroy() then queues the
            // object, and carryOutDestroys() removes it later in this same frame.
            Object* o = it->life->object;
            it = delayedDestroys_.erase(it);
            destroy(*o);
        } else {
            ++it;
        }
    }
}

// ---------------------------------------------------------------- scenes

void Engine::start() {
    // Index 0 exists because the content library refuses an empty build order.
    buildScene(setup_.content->buildOrder().at(0), 0);
}

void Engine::loadScene(std::string_view name) {
    std::string target(name);
    // The first load requested from the opening scene can be sent elsewhere by the setup. The flag
    // limits this to one load, so returning to scene 0 later behaves normally.
    if (setup_.redirectFirstLoad && !firstLoadRedirected_ && currentBuildIndex() == 0) {
        target = *setup_.redirectFirstLoad;
        firstLoadRedirected_ = true;
    }
    if (setup_.content->buildIndex(target) < 0) {
        std::cerr << programNames().command << ": scene \"" << target << "\" is not in the build order; load ignored\n";
        return;
    }
    // Name and index exclude each other, so the latest accepted request wins. The load itself
    // happens in performLoad() at the end of the frame; until then the calling scene stays whole.
    pendingLoadName_ = target;
    pendingLoadIndex_.reset();
}

void Engine::loadScene(int buildIndex) {
    if (setup_.redirectFirstLoad && !firstLoadRedirected_ && currentBuildIndex() == 0) {
        // The name overload meets the same condition and sets the flag, so it is not set here.
        loadScene(std::string_view(*setup_.redirectFirstLoad));
        return;
    }
    int count = static_cast<int>(setup_.content->buildOrder().size());
    if (buildIndex < 0 || buildIndex >= count) {
        std::cerr << programNames().command << ": build index " << buildIndex << " is outside the build order (0 to " << count - 1
                  << "); load ignored\n";
        return;
    }
    pendingLoadIndex_ = buildIndex;
    pendingLoadName_.reset();
}

void Engine::performLoad() {
    int index = pendingLoadIndex_ ? *pendingLoadIndex_ : setup_.content->buildIndex(*pendingLoadName_);
    // Both requests are cleared before any hook runs. A loadScene() made by an onDisable or
    // onCreate hook during the change is thereby kept for the next frame instead of being wiped.
    pendingLoadIndex_.reset();
    pendingLoadName_.reset();
    closeScene();
    buildScene(setup_.content->buildOrder().at(static_cast<size_t>(index)), index);
}

// All onDisable hooks run while every object of the scene still exists; only then are the objects
// marked destroyed and freed. Persistent objects are not touched.
void Engine::closeScene() {
    if (!current_) return;
    std::vector<Behaviour*> closing;
    current_->visit([&](Object& o) {
        for (auto& b : o.behaviours())
            if (b->wasActive) closing.push_back(b.get());
    });
    for (Behaviour* b : closing) {
        b->wasActive = false;
        b->onDisable();
    }
    current_->visit([](Object& o) { o.markDestroyed(); });
    current_.reset();
    physics_->takeEvents();  // contacts of the closed scene end with it
}

void Engine::buildScene(const std::string& name, int buildIndex) {
    auto scene = std::make_unique<Scene>(name, buildIndex);
    builder_->buildScene(name, *scene, [&](std::string_view path) { return persistent_->findPath(path); });
    // The scene is filled before it becomes current_, so a ContentError from the builder never
    // leaves a half-built scene in place.
    current_ = std::move(scene);
    decodePictures(*current_);
    // runFrame() does no preparation ahead until this counter is below zero.
    newScenePasses_ = 0;
    // All roots are attached and bound before the first creation hook, so a hook in one root can
    // already work with the bodies and sounds of another.
    for (size_t i = 0; i < current_->rootCount(); ++i) {
        current_->rootAt(i)->attachToScene(current_.get(), this);
        bindComponents(*current_->rootAt(i));
    }
    time_.sceneLoaded();
    // The opening scene belongs to frame 0. Any later load happens at the end of a frame and is
    // first seen in the next, so one made in frame 41 is recorded as 42.
    loads_.push_back({time_.frame() + (time_.frame() == 0 && loads_.empty() ? 0 : 1), name, buildIndex});
    std::vector<Object*> roots;
    for (size_t i = 0; i < current_->rootCount(); ++i) roots.push_back(current_->rootAt(i));
    // Every creation hook of the scene runs before any first-frame hook.
    std::vector<Life> lives;
    // Roots are held by Life because a creation hook may remove a later one. Roots spawned by
    // hooks are not in this list; spawn() creates them itself.
    for (Object* r : roots) lives.push_back(r->life());
    for (auto& life : lives)
        if (life->object) createSubtree(*life->object);
}

void Engine::decodePictures(Scene& scene) {
    // Decoding a picture takes milliseconds: at its first draw it would stall a frame of play.
    if (!setup_.renderer) return;
    std::vector<std::string> paths;
    for (const std::string& picture : pictures_->of(scene)) paths.push_back(setup_.content->path(picture));
    setup_.renderer->loadImages(paths);
}

void Engine::prepareAhead() {
    // Without a renderer there is nothing to decode, and a headless load is quick already.
    if (!setup_.renderer || !current_) return;
    const std::vector<std::string>& order = setup_.content->buildOrder();
    const size_t next = static_cast<size_t>(current_->buildIndex()) + 1;
    // The next scene in the build order is taken as the likely one. With five scenes, scene 2 aims
    // at index 3, while scene 4 has no successor and leaves the aim alone. An index of -1 would
    // wrap to next == 0, hence its own test.
    if (current_->buildIndex() >= 0 && next < order.size()) preparation_->aimAt(order[next]);
    if (!preparation_->aim().empty() && !preparation_->ready())
        preparation_->advance(*setup_.renderer, kPreparationSlice);
    else
        setup_.renderer->prepareAhead(kPreparationSlice);
}

// ---------------------------------------------------------------- the frame

void Engine::runFrame(double realDelta, const std::function<void(Input&)>& feedInput) {
    time_.beginFrame(realDelta);
    // Input must be fed between beginFrame() and update(), and dispatched before any hook can ask
    // for it.
    input_.beginFrame();
    if (feedInput) feedInput(input_);
    input_.update(static_cast<float>(realDelta));
    dispatchInput();
    runFirstFrameHooks();
    stepPhysics();
    // Contacts may have spawned objects. This second pass gives them onFirstFrame now, so they
    // already take part in this frame's onFrame.
    runFirstFrameHooks();
    runFrameHooks();
    runDelayedCalls();
    // Follows everything that moves objects in the frame, and precedes the sound pass, which
    // listens from the camera's view.
    frameCamera();
    advanceAnimatorsAndAudio();
    carryOutDestroys();
    // Noted before performLoad() clears the requests, because saveAtSafeMoment() needs to know as
    // well.
    const bool sceneEnded = pendingLoadIndex_ || pendingLoadName_;
    if (sceneEnded) {
        performLoad();
        frameCamera();  // a new scene's first picture is already framed
    } else if (newScenePasses_ < 0) {  // not while this scene's first picture is being made
        prepareAhead();
    }
    if (setup_.services) setup_.services->update();
    saveAtSafeMoment(realDelta, sceneEnded);
    time_.endFrame();
}

void Engine::runFirstFrameHook(Behaviour& b) {
    // Set before the hook, so that nothing the hook sets off can run it a second time.
    b.firstFrameDone = true;
    b.onFirstFrame();
}

void Engine::runFirstFrameHooks() {
    // Taken out first, since hooks may create objects that join awaitingFirstFrame_; these wait
    // for the next pass.
    auto waiting = std::move(awaitingFirstFrame_);
    awaitingFirstFrame_.clear();
    std::vector<AwaitingFirstFrame> later;
    for (auto& w : waiting) {
        // sendContact() may already have run the hook early, in which case the entry is simply
        // dropped.
        if (!w.life->object || w.behaviour->firstFrameDone) continue;
        if (!w.behaviour->isActive()) {
            later.push_back(w);
            continue;
        }
        runFirstFrameHook(*w.behaviour);
    }
    // Behaviours still inactive go ahead of the newcomers, which preserves the order of creation.
    later.insert(later.end(), awaitingFirstFrame_.begin(), awaitingFirstFrame_.end());
    awaitingFirstFrame_ = std::move(later);
}

// Turns a varying frame time into fixed steps and carries the remainder over. A frame of 0.040 s
// makes two steps of 1/60 s and leaves about 0.0067 s for the next. While the game is paused the
// remainder is kept untouched.
void Engine::stepPhysics() {
    if (time_.timeScale() <= 0) return;
    physicsAccumulator_ += time_.delta();
    int steps = 0;
    // The tolerance lets a frame that falls a rounding error short of 1/60 s still make its step.
    while (physicsAccumulator_ >= kPhysicsStep - 1e-7 && steps < kMaxPhysicsStepsPerFrame) {
        physics_->step(static_cast<float>(kPhysicsStep));
        // Contacts are delivered after each step, not once a frame, so hooks act on the state of
        // the step that caused them.
        dispatchContacts();
        physicsAccumulator_ -= kPhysicsStep;
        ++steps;
    }
    // Past the cap the game slows down instead of spiralling.
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, kPhysicsStep);
    // The tolerance above can leave the remainder slightly negative.
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;
}

void Engine::sendContact(const ContactEvent& e) {
    if (!e.selfLife || !e.otherLife || !e.selfLife->object || !e.otherLife->object) return;
    Object& self = e.self->object();
    if (!self.activeInHierarchy()) return;
    std::vector<Behaviour*> targets;
    // Disabled behaviours are told of contacts too; having been created is enough. The list is
    // copied because hooks may change the object's behaviours.
    for (auto& b : self.behaviours())
        if (b->created) targets.push_back(b.get());
    Life selfLife = e.selfLife, otherLife = e.otherLife;
    for (Behaviour* b : targets) {
        // Checked again before each hook, since the previous one may have ended either object.
        if (!selfLife->object || !otherLife->object) return;
        // A contact can reach a behaviour before its first frame. onFirstFrame then runs early, so
        // contact hooks can rely on it.
        if (!b->firstFrameDone && b->isActive()) runFirstFrameHook(*b);
        switch (e.kind) {
            case ContactEvent::Kind::TriggerEnter: b->onTriggerEnter(*e.other); break;
            case ContactEvent::Kind::TriggerExit: b->onTriggerExit(*e.other); break;
            case ContactEvent::Kind::CollisionEnter: b->onCollisionEnter(*e.other); break;
            case ContactEvent::Kind::CollisionExit: b->onCollisionExit(*e.other); break;
        }
    }
}

void Engine::dispatchContacts() {
    // Events come in pairs, the two sides of one contact, and a pair is delivered whole or
    // not at all: a contact with an object on its way out is dropped, also in the later steps
    // of its last frame, so a pickup counts once and an enemy is defeated once.
    auto events = physics_->takeEvents();
    for (size_t i = 0; i < events.size(); i += 2) {
        const ContactEvent& first = events[i];
        bool gone = !first.selfLife || !first.otherLife || !first.selfLife->object || !first.otherLife->object;
        if (gone || first.self->object().leaving() || first.other->object().leaving()) continue;
        // The pair is judged once, before either side hears of it. A destroy() made by the first
        // side only queues, so the second side is still told.
        sendContact(first);
        if (i + 1 < events.size()) sendContact(events[i + 1]);
    }
}

// Lists the behaviours that get onFrame. Those still waiting for onFirstFrame are left out, so
// onFrame never comes before it.
void Engine::behavioursInOrder(std::vector<Behaviour*>& out) const {
    out.clear();
    forEachIndex([&](const SceneIndex& index) {
        for (Behaviour* b : index.behaviours)
            if (b->created && b->firstFrameDone && b->enabled() && b->object().activeInHierarchy()) out.push_back(b);
    });
}

void Engine::runFrameHooks() {
    // The list is taken before any hook runs; its storage is kept from frame to frame.
    std::vector<Behaviour*> list = std::move(frameHookList_);
    behavioursInOrder(list);
    // Tested again at its turn, because an earlier hook in the list may have switched it off.
    for (Behaviour* b : list)
        if (b->isActive() && !b->object().destroyed()) b->onFrame();
    frameHookList_ = std::move(list);
}

void Engine::advanceAnimatorsAndAudio() {
    float dt = time_.delta();
    // Animators that only play a clip follow the pass count and are not in the lists.
    animatorClock_.pass(dt);
    forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.animators)
            if (o->activeInHierarchy()) o->animator()->update(dt);
    });
    // Every source hears the frame's camera view from where its object now is.
    frameView_ = cameraView();
    heard_ = {*frameView_, musicVolume_, effectsVolume_};
    sounding_.clear();
    forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.audio)
            if (o->audio()->listen()) sounding_.push_back(o->audio());
    });
    // Dropped after the pass, so that later calls of loudnessAt() follow a camera that has moved.
    // heard_ keeps the view for heardLoudnessAt().
    frameView_.reset();
    shareCrowds();
    if (setup_.audio) setup_.audio->update(time_.realDelta());
}

// A crowd of sources sounding one clip at once (forty piglets oinking in a corner) is heard
// as loud as the loudest of them, not as their sum; each takes its part of that loudness.
void Engine::shareCrowds() {
    // Two passes are needed, because a source's share depends on the finished sum. Volumes 0.5,
    // 1.0 and 0.5 sum to 2.0 with a loudest of 1.0, so each is scaled by 0.5 and together they
    // reach 1.0.
    crowds_.clear();
    for (AudioSource* a : sounding_) {
        if (!a->clipId()) continue;
        Crowd* c = crowdOf(a->clipId());
        if (!c) c = &crowds_.emplace_back(Crowd{a->clipId()});
        c->sum += a->ownVolume();
        c->loudest = std::max(c->loudest, a->ownVolume());
    }
    for (AudioSource* a : sounding_) {
        const Crowd* c = a->clipId() ? crowdOf(a->clipId()) : nullptr;
        // A lone source has sum equal to loudest and keeps its full volume. The same test avoids
        // dividing by zero when the whole crowd is silent.
        a->shareCrowd(c && c->sum > c->loudest ? c->loudest / c->sum : 1.0f);
    }
}

Engine::Crowd* Engine::crowdOf(int clip) {
    for (Crowd& c : crowds_)
        if (c.clip == clip) return &c;
    return nullptr;
}

std::optional<Engine::View> Engine::cameraView() const {
    Object* camera = mainCamera();
    if (!camera) return std::nullopt;
    Vec3 at = camera->position();
    // The visible height depends on the camera's depth. The width follows from the 1280 by 720
    // screen: a half height of 4.5 gives a half width of 8.
    float halfHeight = camera->camera()->heightAt(at.z) / 2;
    return View{at.xy(), {halfHeight * 1280.0f / 720.0f, halfHeight}};
}

void Engine::frameCamera() {
    Object* object = mainCamera();
    if (!object) return;
    Camera& camera = *object->camera();
    // Taken once, from the depth the camera has when it is first framed, and not changed here
    // afterwards.
    if (!camera.homeDepth) camera.homeDepth = object->position().z;
    if (!camera.follower) return;
    std::optional<View> view = cameraView();
    // Converts screen units into world units: 72 covered of 720 is a tenth, so with a half height
    // of 5 it makes 1 unit.
    float covered = camera.follower->coveredTop / 720.0f * view->halfSize.y * 2;
    camera.follower->step(*object, time_.delta(), view->halfSize, covered, tileBounds());
}

std::optional<Bounds> Engine::tileBounds() {
    // loads_ grows with every scene built, so its size tells whether the stored bounds belong to
    // this scene. They are worked out at the first request after a load and reused until the next.
    if (tileBoundsLoad_ == loads_.size()) return tileBounds_;
    tileBoundsLoad_ = loads_.size();
    tileBounds_.reset();
    if (!current_) return tileBounds_;
    for (Object* o : current_->index().drawn) {
        const TileMap* map = o->tiles();
        if (!map) continue;
        // An origin of (-5, 0) with 20 columns and 10 rows of 0.5 spans -5 to 5 across and 0 to 5
        // up. Several maps are merged into one enclosing rectangle; without any, the result stays
        // empty.
        Bounds grid{map->origin.x, map->origin.y, map->origin.x + map->columns * map->cellSize,
                    map->origin.y + map->rows * map->cellSize};
        if (tileBounds_) {
            grid.left = std::min(grid.left, tileBounds_->left);
            grid.bottom = std::min(grid.bottom, tileBounds_->bottom);
            grid.right = std::max(grid.right, tileBounds_->right);
            grid.top = std::max(grid.top, tileBounds_->top);
        }
        tileBounds_ = grid;
    }
    return tileBounds_;
}

float Engine::loudnessAt(Vec2 position, float fadeDistance) const {
    return loudnessFrom(frameView_ ? *frameView_ : cameraView(), position, fadeDistance);
}

// Answers from the view stored by the last sound pass, whereas loudnessAt() outside that pass uses
// the camera as it stands now.
float Engine::heardLoudnessAt(Vec2 position, float fadeDistance) const {
    return loudnessFrom(heard_.view, position, fadeDistance);
}

float Engine::loudnessFrom(const std::optional<View>& view, Vec2 position, float fadeDistance) {
    if (!view) return 1;
    // Distance is measured from the edge of the view, not its centre. With a half size of (8, 5)
    // around the origin, a source at (11, 9) is 3 and 4 outside, so 5 beyond; a fade distance of
    // 10 gives 0.5. Without a camera everything is heard in full.
    float dx = std::max(0.0f, std::abs(position.x - view->center.x) - view->halfSize.x);
    float dy = std::max(0.0f, std::abs(position.y - view->center.y) - view->halfSize.y);
    float beyond = dx > 0 || dy > 0 ? std::hypot(dx, dy) : 0.0f;  // most sources are in view
    // Without a positive fade distance there is no slope to divide by: sources in view are heard
    // in full and the rest not at all.
    if (!(fadeDistance > 0)) return beyond > 0 ? 0.0f : 1.0f;
    return std::clamp(1.0f - beyond / fadeDistance, 0.0f, 1.0f);
}

void Engine::setVolumes(float music, float effects) {
    // Takes effect in heard_ at the next sound pass.
    musicVolume_ = std::clamp(music, 0.0f, 1.0f);
    effectsVolume_ = std::clamp(effects, 0.0f, 1.0f);
}

void Engine::shutdown() {
    // The destructor calls this again, so a second call must do nothing.
    if (shutDown_) return;
    shutDown_ = true;
    std::vector<Behaviour*> closing;
    visitLoaded([&](Object& o) {
        for (auto& b : o.behaviours())
            if (b->wasActive) closing.push_back(b.get());
    });
    for (Behaviour* b : closing) {
        b->wasActive = false;
        b->onDisable();
    }
    // Saved after the onDisable hooks, so whatever they change is still included.
    if (setup_.settings) setup_.settings->flush();
    if (setup_.services) setup_.services->finishSaving();
}

void Engine::saveAtSafeMoment(double realDelta, bool sceneEnded) {
    // At the end of a scene, when the game pauses, and at least every kSaveInterval seconds,
    // at most once a frame. The writes run on threads of their own, so the frame never waits.
    constexpr double kSaveInterval = 1.0;
    secondsSinceSave_ += realDelta;
    // True only in the frame where the pause begins; otherwise a paused game would save every
    // frame. pausedAtLastSave_ is refreshed each frame, whether or not a save follows.
    const bool pausedNow = time_.timeScale() == 0 && !pausedAtLastSave_;
    pausedAtLastSave_ = time_.timeScale() == 0;
    if (sceneEnded || pausedNow || secondsSinceSave_ >= kSaveInterval) saveProgress();
}

void Engine::saveProgress() {
    // Reset for every save, whatever prompted it, so the interval runs from the latest one.
    secondsSinceSave_ = 0;
    if (setup_.settings) setup_.settings->saveInBackground();
    if (setup_.services) setup_.services->saveChanges();
}

// Only notes the wish; the frame under way runs to its end.
void Engine::quit() { quitRequested_ = true; }

// ---------------------------------------------------------------- input, buttons, calls

void Engine::queueCalls(std::vector<std::string> calls) {
    scriptedCalls_.insert(scriptedCalls_.end(), calls.begin(), calls.end());
}

// Calls the operation on the first loaded behaviour of that type, and only if it is public.
// `error` may be null when the caller does not want the reason.
bool Engine::callOperation(std::string_view type, std::string_view operation, std::string* error) {
    Behaviour* target = nullptr;
    visitLoaded([&](Object& o) {
        if (target || o.destroyed()) return;
        if (Behaviour* b = o.behaviourNamed(type)) target = b;
    });
    if (!target) {
        if (error) *error = "no behaviour of type " + std::string(type) + " is loaded";
        return false;
    }
    const OperationInfo* op = target->typeInfo().operation(operation);
    if (!op || !op->isPublic) {
        if (error) *error = std::string(type) + " has no public operation " + std::string(operation);
        return false;
    }
    op->call(*target);
    return true;
}

void Engine::runCalls() {
    // Taken out first, so calls queued by an operation run in the next frame instead of extending
    // this loop.
    auto calls = std::move(scriptedCalls_);
    scriptedCalls_.clear();
    for (auto& call : calls) {
        // Split at the last dot, so the type part may contain dots itself: "A.B.open" calls "open"
        // on type "A.B".
        auto dot = call.rfind('.');
        std::string error;
        if (dot == std::string::npos || !callOperation(std::string_view(call).substr(0, dot),
                                                       std::string_view(call).substr(dot + 1), &error))
            std::cerr << programNames().command << ": frame " << time_.frame() << ": call " << call << " failed: " << error << "\n";
    }
}

// Returns the top-left corner and size; the object must have a ui(). Positions build up through
// the direct parents that have one, and otherwise start from the whole 1280 by 720 screen. There,
// anchor (0.5, 0), offset (0, 40) and size (200, 60) put the centre at (640, 40) and the corner at
// (540, 10).
std::pair<Vec2, Vec2> Engine::uiRect(const Object& object) const {
    Vec2 parentTopLeft{0, 0}, parentSize{1280, 720};
    if (object.parent() && object.parent()->ui()) std::tie(parentTopLeft, parentSize) = uiRect(*object.parent());
    const UiRect& ui = *object.ui();
    Vec2 center{parentTopLeft.x + ui.anchor.x * parentSize.x + ui.offset.x,
                parentTopLeft.y + ui.anchor.y * parentSize.y + ui.offset.y};
    return {{center.x - ui.size.x / 2, center.y - ui.size.y / 2}, ui.size};
}

void Engine::dispatchInput() {
    // The interface handles the input first, then scripted calls run, both ahead of the frame's
    // hooks and physics.
    ui_->dispatch(input_);
    runCalls();
}

}  // namespace vz
