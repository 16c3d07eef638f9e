/*
 * Runs the tree of game objects: parents own children, a scene owns the roots, and world poses are
 * worked out from local ones when asked for. A change of pose clears the cached world matrices of
 * the whole subtree, takes a new stamp from one shared counter and tells bodies and colliders.
 * Active state flows downwards from parent to child, so a parent must be up to date before its
 * children are refreshed. Moving an object between parents goes through detaching and adding,
 * which hand over ownership and keep the scene's index in step.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/FloatBits.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vz {

namespace {
// Shared by all objects, so a later local change anywhere gets a larger stamp; the first one given
// out is 1.
uint64_t stampCounter = 0;
uint64_t nextLocalStamp() { return ++stampCounter; }
}  // namespace

uint64_t Object::latestStamp() { return stampCounter; }

Object::Object(std::string name)
    : name_(std::move(name)), localStamp_(nextLocalStamp()), life_(std::make_shared<LifeToken>()) {
    life_->object = this;
}

Object::~Object() {
    // Cleared first, so references to this object already read null while its children and
    // behaviours are torn down.
    life_->object = nullptr;
    // Children first, then what may reference this object's body.
    children_.clear();
    behaviours_.clear();
    colliders_.clear();
    body_.reset();
}

// A destroy request marks just the object it names, so the parents are searched too: a child of a
// leaving object is leaving.
bool Object::leaving() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->destroyRequested_ || o->destroyed_) return true;
    return false;
}

void Object::refreshActive() {
    bool active = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
    if (active != activeInHierarchy_) {
        // activeInHierarchy_ still holds the old value while the components are told; the animator
        // is handed the new one.
        for (auto& c : colliders_) c->changed();
        if (animator_) animator_->setRunning(active);
        if (body_) body_->activityChanged();
    }
    activeInHierarchy_ = active;
    for (auto& c : children_) c->refreshActive();
}

void Object::setLayer(int layer) {
    layer_ = layer;
    for (auto& c : colliders_) c->changed();
}

void Object::treeChanged() {
    if (scene_) scene_->treeChanged();
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    // Taken before the change, so the host can compare. It is told even when the effective state
    // stays the same, as under an inactive parent.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    refreshActive();
    if (host_) host_->activeFlagChanged(*this, was);
}

Object* Object::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyed_) return c.get();
    return nullptr;
}

// Walks one step at a time: "../A//B" goes to the parent, its child A, skips the empty step, then
// takes A's child B. An empty path gives this object; a missing child or a step above a root gives
// null.
Object* Object::findPath(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (part == "..")
            at = at->parent_;
        else if (part != "." && !part.empty())
            at = at->child(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(at);
}

Object& Object::addChild(std::unique_ptr<Object> child) {
    Object& c = *child;
    // The parent link must be set before the calls below, since the active state and the world
    // matrix are both derived from it.
    c.parent_ = this;
    children_.push_back(std::move(child));
    c.attachToScene(scene_, host_);
    c.refreshActive();
    treeChanged();
    c.localChanged();
    c.poseChanged();
    c.scaleChanged();
    return c;
}

// Hands ownership to the caller, or returns null when `child` is not a direct child. Dropping the
// result destroys the subtree.
std::unique_ptr<Object> Object::detachChild(Object& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    // With no parent left, the active state now follows the object's own flag, and may turn on
    // here if the old parent was inactive.
    owned->refreshActive();
    owned->localChanged();
    if (scene_) {
        if (owned->destroyed_)
            scene_->destroyedSubtreeLeft();
        else
            scene_->treeChanged();
    }
    return owned;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

bool Object::isDescendantOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::setParent(Object* newParent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the tree free of cycles, which would make the
    // walks up the parents endless.
    if (newParent == parent_ || newParent == this || (newParent && newParent->isDescendantOf(*this))) return;
    if (!newParent && !scene_) return;  // a free object has no scene to become a root of
    // World values are read before detaching, because afterwards the old parent no longer counts
    // in them.
    Affine2 world = worldMatrix();
    float worldZ = position().z;
    bool was = activeInHierarchy();
    // Holds the object alive between the two owners.
    std::unique_ptr<Object> self;
    if (parent_)
        self = parent_->detachChild(*this);
    else if (scene_)
        self = scene_->detachRoot(*this);
    if (!self) return;
    if (newParent) {
        newParent->addChild(std::move(self));
    } else if (scene_) {
        scene_->addRoot(std::move(self), host_);
    }
    if (keepWorldPose) {
        Affine2 parentInv = parent_ ? parent_->worldMatrix().inverse() : Affine2{};
        // World is parent times local, so local is the parent's inverse times world. Under a
        // parent at x 10 with scale 2, world x 14 becomes 0.5 * 14 - 5 = 2. A parent whose
        // determinant is 0 has the identity as its inverse, so the world values are then used as
        // local ones.
        Affine2 local = parentInv * world;
        float parentZ = parent_ ? parent_->position().z : 0;
        localPosition_ = {local.tx, local.ty, worldZ - parentZ};
        localRotation_ = local.rotation();
        Vec2 s = local.scale();
        localScale_ = {s.x, s.y, localScale_.z};
    }
    localChanged();
    poseChanged();
    scaleChanged();
    // Detaching and adding may each flip the state; the host hears of the net change alone.
    if (was != activeInHierarchy() && host_) host_->activeFlagChanged(*this, was);
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    localChanged();
    poseChanged();
}

void Object::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    localChanged();
    poseChanged();
}

void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    localChanged();
    poseChanged();
    scaleChanged();
}

Affine2 Object::worldMatrix() const {
    // Filled on demand, parents first. The cache holds only as long as every pose change clears
    // this flag on the whole subtree, so new code that writes a local value must do so too.
    if (!worldKnown_) {
        Affine2 local = Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldKnown_ = true;
    }
    return world_;
}

Vec3 Object::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition_.xy()) : localPosition_.xy();
    float z = localPosition_.z;
    // Depth simply adds up along the parents, untouched by their rotation or scale: 1 above and 2
    // here give 3.
    for (const Object* o = parent_; o; o = o->parent_) z += o->localPosition_.z;
    return {p.x, p.y, z};
}

void Object::setPosition(Vec3 world) {
    if (parent_) {
        Vec2 local = parent_->worldMatrix().inverse().apply(world.xy());
        localPosition_ = {local.x, local.y, world.z - parent_->position().z};
    } else {
        localPosition_ = world;
    }
    localChanged();
    poseChanged();
}

float Object::rotation() const { return worldMatrix().rotation(); }

void Object::setRotation(float worldDegrees) {
    if (parent_) {
        Affine2 p = parent_->worldMatrix();
        float pr = p.rotation();
        // A mirrored parent turns its children the other way. With the parent at 30 degrees and
        // mirrored, a world angle of 50 needs local -20, since 30 - (-20) = 50.
        localRotation_ = p.determinant() < 0 ? pr - worldDegrees : worldDegrees - pr;
    } else {
        localRotation_ = worldDegrees;
    }
    localChanged();
    poseChanged();
}

Vec2 Object::lossyScale() const { return worldMatrix().scale(); }

// The world x axis at unit length, mirroring included: an unturned object with scale x -1 gives
// (-1, 0). An axis scaled to nothing falls back to (1, 0).
Vec2 Object::right() const {
    Affine2 m = worldMatrix();
    Vec2 axis{m.a, m.c};
    float len = axis.length();
    return len > 0 ? axis * (1.0f / len) : Vec2{1, 0};
}

void Object::setRight(Vec2 direction) {
    // A zero vector has no angle, so the rotation is left alone.
    if (direction.x == 0 && direction.y == 0) return;
    setRotation(radToDeg(std::atan2(direction.y, direction.x)));
}

// The step follows the object's rotation but not its scale: at 90 degrees, (1, 0) moves it one
// world unit up.
void Object::translateSelf(Vec2 delta) {
    Vec3 p = position();
    Vec2 d = vz::rotate(delta, rotation());
    setPosition({p.x + d.x, p.y + d.y, p.z});
}

// Takes a pose from the simulation. The object's own body is not told and poseVersion_ stays put,
// unlike in the setters; z is kept.
void Object::setWorldPoseFromPhysics(Vec2 position, float degrees) {
    Vec2 local = position;
    float rotation = degrees;
    if (parent_) {
        Affine2 p = parent_->worldMatrix();
        local = p.inverse().apply(position);
        float pr = p.rotation();
        rotation = p.determinant() < 0 ? pr - degrees : degrees - pr;
    }
    // A body the step left where it was (a platform only code moves, a ball at rest) changes
    // nothing: its world matrices, stamps and children all still hold.
    auto same = [](float a, float b) { return floatBits(a) == floatBits(b); };
    if (same(local.x, localPosition_.x) && same(local.y, localPosition_.y) && same(rotation, localRotation_)) return;
    localPosition_.x = local.x;
    localPosition_.y = local.y;
    localRotation_ = rotation;
    localStamp_ = nextLocalStamp();
    worldKnown_ = false;
    const Body* carrier = body_.get();
    // Colliders with a body on this same object keep their place relative to it, so they need no
    // notice.
    if (!carrier)
        for (auto& c : colliders_) c->changed();
    // Children ride along: their world pose changed although this object's did not by code.
    for (auto& c : children_) c->carriedAlong(carrier, carrier);
}

void Object::carriedAlong(const Body* carrier, const Body* nearestAbove) {
    ++poseVersion_;
    worldKnown_ = false;
    if (body_) body_->poseChanged();
    // Colliders are skipped while the nearest body above them is the one that moved. Below a child
    // with a body of its own, the nearest body differs from the carrier, so those are told.
    const Body* nearest = body_ ? body_.get() : nearestAbove;
    if (!carrier || nearest != carrier)
        for (auto& c : colliders_) c->changed();
    for (auto& c : children_) c->carriedAlong(carrier, nearest);
}

void Object::poseChanged() {
    ++poseVersion_;
    worldKnown_ = false;
    if (body_) body_->poseChanged();
    for (auto& c : children_) c->poseChanged();
}

void Object::localChanged() {
    // Children get no new stamp, as their local values did not change; they just lose their cached
    // world matrices.
    localStamp_ = nextLocalStamp();
    forgetWorld();
}

void Object::forgetWorld() {
    worldKnown_ = false;
    for (auto& c : colliders_) c->changed();
    for (auto& c : children_) c->forgetWorld();
}

void Object::scaleChanged() {
    ++scaleVersion_;
    for (auto& c : children_) c->scaleChanged();
}

Body& Object::addBody() {
    // A second call replaces the first body, so references to the old one dangle.
    body_ = std::make_unique<Body>(*this);
    return *body_;
}

Collider& Object::addCollider() {
    // Colliders are allocated one by one, so references returned earlier survive the list growing.
    colliders_.push_back(std::make_unique<Collider>(*this));
    return *colliders_.back();
}

// The nearest body wins: the object's own, else the closest one above it.
Body* Object::attachedBody() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->body_) return o->body_.get();
    return nullptr;
}

Sprite& Object::addSprite() {
    sprite_ = std::make_unique<Sprite>();
    treeChanged();
    return *sprite_;
}

void Object::setAnimator(std::unique_ptr<Animator> animator) {
    animator_ = std::move(animator);
    treeChanged();
}

AudioSource& Object::addAudio() {
    audio_ = std::make_unique<AudioSource>();
    treeChanged();
    return *audio_;
}

TextLabel& Object::addText() {
    text_ = std::make_unique<TextLabel>();
    treeChanged();
    return *text_;
}

Button& Object::addButton() {
    button_ = std::make_unique<Button>();
    treeChanged();
    return *button_;
}

Camera& Object::addCamera() {
    camera_ = std::make_unique<Camera>();
    treeChanged();
    return *camera_;
}

UiRect& Object::addUi() {
    ui_ = std::make_unique<UiRect>();
    treeChanged();
    return *ui_;
}

TileMap& Object::addTiles() {
    tiles_ = std::make_unique<TileMap>();
    treeChanged();
    return *tiles_;
}

Behaviour& Object::addBehaviour(std::unique_ptr<Behaviour> behaviour) {
    // Attached first, so the behaviour knows its object before it is listed and the scene is told.
    behaviour->attach(*this);
    behaviours_.push_back(std::move(behaviour));
    treeChanged();
    return *behaviours_.back();
}

Behaviour* Object::behaviourNamed(std::string_view typeName) const {
    for (auto& b : behaviours_)
        if (b->typeInfo().name == typeName) return b.get();
    return nullptr;
}

void Object::attachToScene(Scene* scene, ObjectHost* host) {
    scene_ = scene;
    host_ = host;
    for (auto& c : children_) c->attachToScene(scene, host);
}

void Object::markDestroyed() {
    // The flag also makes refreshActive keep the object inactive, whatever activeSelf_ says. The
    // object stays in the tree until it is detached.
    destroyed_ = true;
    if (activeInHierarchy_) {
        for (auto& c : colliders_) c->changed();
        if (animator_) animator_->stopForGood();
        if (body_) body_->activityChanged();
    }
    activeInHierarchy_ = false;
    for (auto& c : children_) c->markDestroyed();
}

Scene::~Scene() = default;

Object& Scene::addRoot(std::unique_ptr<Object> object, ObjectHost* host) {
    Object& o = *object;
    roots_.push_back(std::move(object));
    o.attachToScene(this, host);
    o.refreshActive();
    // A new root comes last in tree order.
    if (indexKnown_) index_.addSubtree(o);
    return o;
}

std::unique_ptr<Object> Scene::detachRoot(Object& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    roots_.erase(it);
    if (owned->destroyed())
        destroyedSubtreeLeft();
    else
        treeChanged();
    return owned;
}

const SceneIndex& Scene::index() {
    // Rebuilt on demand in root order, so many tree changes in a row cost one walk at the next
    // request.
    if (!indexKnown_) {
        index_.clear();
        for (auto& r : roots_) index_.addSubtree(*r);
        indexKnown_ = true;
    }
    return index_;
}

void Scene::destroyedSubtreeLeft() {
    if (indexKnown_) index_.dropDestroyed();
}

Object* Scene::find(std::string_view name, bool activeOnly) const {
    Object* found = nullptr;
    for (auto& r : roots_) {
        r->visit([&](Object& o) {
            // The visit goes on after a match, so the `!found` test is what keeps the first one in
            // tree order.
            if (!found && o.name() == name && !o.destroyed() && (!activeOnly || o.activeInHierarchy())) found = &o;
        });
        if (found) break;
    }
    return found;
}

Object* Scene::findPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name() != first || r->destroyed()) continue;
        if (slash == std::string_view::npos) return r.get();
        // Roots may share a name: if the first "A" has no child "B", "A/B" is tried on the next
        // "A".
        if (Object* o = r->findPath(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

}  // namespace vz
