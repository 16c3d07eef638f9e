#pragma once
// Scene objects: name, tag, layer, active flag, transform, children and components.
//
// Ownership: a parent owns its children; a Scene owns its root objects. Objects are
// never copied. Destruction is requested through the engine and carried out at the end
// of the frame; references (Ref<T>, Life) read as null afterwards.
//
// Transform: local position (x, y, z), rotation about the view axis in degrees and local
// scale. World transforms compose the parent's, so a negative x scale mirrors children
// and collider offsets. Setting a transform by code moves the object's body (and those
// of its children) before the next physics step.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Life.h"
#include "platform/core/Math.h"
#include "platform/core/SceneIndex.h"

namespace vz {

class Behaviour;
class Body;
class Collider;
class Sprite;
class Animator;
class AudioSource;
class TextLabel;
class Button;
class Camera;
class UiRect;
class TileMap;
class Scene;
class Object;

class EngineApi;

/// What objects and behaviours ask of the engine that owns them. The engine implements it,
/// so the object model needs nothing of the engine's own code.
class ObjectHost {
public:
    virtual ~ObjectHost() = default;
    /// `object` (and so its subtree) changed its own active flag.
    virtual void activeFlagChanged(Object& object, bool wasActiveInHierarchy) = 0;
    /// What behaviours may ask of the engine.
    virtual EngineApi& engine() = 0;
    /// Runs `call` on `behaviour` once, after `seconds` of scaled time.
    virtual void schedule(Behaviour& behaviour, std::function<void(Behaviour&)> call, float seconds) = 0;
    /// Drops every pending delayed call of `behaviour`.
    virtual void cancelScheduled(Behaviour& behaviour) = 0;
};

class Object {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    int layer() const { return layer_; }
    /// Colliders that take the object's layer meet others on the new one from the next step.
    void setLayer(int layer);

    // --- activation ---
    bool activeSelf() const { return activeSelf_; }
    /// Active through every parent, and not destroyed (kept up to date as flags and parents change).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Runs disable hooks (deactivation) or creation/first-frame bookkeeping (activation) at once.
    void setActive(bool active);

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    /// Reparents, keeping the world position, rotation and scale; null makes it a root of its scene.
    void setParent(Object* newParent, bool keepWorldPose = true);
    /// Direct child by name (the first one), or null.
    Object* child(std::string_view name) const;
    /// Descendant by a path of child names separated by '/', or null.
    Object* findPath(std::string_view path) const;
    size_t childCount() const { return children_.size(); }
    Object* childAt(size_t i) const { return children_[i].get(); }
    /// Adds a new child object (owned by this one) and returns it.
    Object& addChild(std::unique_ptr<Object> child);
    /// The topmost ancestor (itself for a root).
    Object& root();
    bool isDescendantOf(const Object& ancestor) const;
    Scene* scene() const { return scene_; }

    // --- transform ---
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);

    /// World position (z is the sum of the local z values).
    Vec3 position() const;
    void setPosition(Vec3 world);
    /// World rotation in degrees.
    float rotation() const;
    void setRotation(float worldDegrees);
    /// World scale as far as a 2D map can tell (x negative when mirrored).
    Vec2 lossyScale() const;
    /// Local-to-world map of this object.
    Affine2 worldMatrix() const;
    Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    /// The object's own x axis in the world (mirroring included).
    Vec2 right() const;
    /// Turns the object so that its right axis points along `direction`.
    void setRight(Vec2 direction);
    /// Moves by `delta` along the object's own rotated axes (scale ignored).
    void translateSelf(Vec2 delta);

    /// Bumped whenever code changes this object's world pose (own or an ancestor's setter).
    uint64_t poseVersion() const { return poseVersion_; }
    /// Bumped whenever this object's world scale changes (collider shapes follow).
    uint64_t scaleVersion() const { return scaleVersion_; }
    /// A stamp from one game-wide counter, taken whenever this object's own local transform or
    /// parent changes, by code or by physics. A later change always has a larger stamp.
    uint64_t localStamp() const { return localStamp_; }
    /// The last stamp the game-wide counter handed out. While it stays the same, no object's
    /// transform, parent or pose version has changed (every such change takes a new stamp).
    static uint64_t latestStamp();

    // --- components (null when absent) ---
    Body* body() const { return body_.get(); }
    Body& addBody();
    const std::vector<std::unique_ptr<Collider>>& colliders() const { return colliders_; }
    Collider& addCollider();
    /// The body this object's colliders move with: its own or the nearest ancestor's.
    Body* attachedBody() const;
    Sprite* sprite() const { return sprite_.get(); }
    Sprite& addSprite();
    Animator* animator() const { return animator_.get(); }
    void setAnimator(std::unique_ptr<Animator> animator);
    AudioSource* audio() const { return audio_.get(); }
    AudioSource& addAudio();
    TextLabel* text() const { return text_.get(); }
    TextLabel& addText();
    Button* button() const { return button_.get(); }
    Button& addButton();
    Camera* camera() const { return camera_.get(); }
    Camera& addCamera();
    UiRect* ui() const { return ui_.get(); }
    UiRect& addUi();
    TileMap* tiles() const { return tiles_.get(); }
    TileMap& addTiles();

    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    Behaviour& addBehaviour(std::unique_ptr<Behaviour> behaviour);
    /// The first behaviour of type T on this object, or null.
    template <class T>
    T* behaviour() const {
        for (auto& b : behaviours_)
            if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    /// The first behaviour whose content type name is `typeName`, or null.
    Behaviour* behaviourNamed(std::string_view typeName) const;

    // --- life ---
    const Life& life() const { return life_; }
    bool destroyed() const { return destroyed_; }
    bool destroyRequested() const { return destroyRequested_; }
    /// Its destruction, or an ancestor's, has been requested or carried out: it is on its way out.
    bool leaving() const;

    /// Visits this object and every descendant, parents before children.
    template <class F>
    void visit(F&& f) {
        f(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f);
    }

private:
    // The engine's bookkeeping, closed to behaviours: the engine places objects in scenes and
    // carries out their destruction, the physics world writes a body's pose back, and the
    // engine's own tests (ObjectTestAccess, defined there) stand in for the engine. The
    // behaviour base class reaches the engine through the host (not the game's behaviours).
    friend class Scene;
    friend class Behaviour;
    friend class Engine;
    friend class PhysicsWorld;
    friend struct ObjectTestAccess;
    ObjectHost* host() const { return host_; }
    void attachToScene(Scene* scene, ObjectHost* host);
    std::unique_ptr<Object> detachChild(Object& child);
    void markDestroyRequested() { destroyRequested_ = true; }
    void markDestroyed();
    /// Writes a body's pose back without marking it as moved by code.
    void setWorldPoseFromPhysics(Vec2 position, float degrees);

    void poseChanged();
    void scaleChanged();
    /// The own local transform or parent changed: a new stamp, and world matrices below recomputed.
    void localChanged();
    /// Forgets the world matrices of the subtree and marks its colliders' placements stale.
    void forgetWorld();
    /// An object that `carrier`'s own motion moved along (below the body's object): as
    /// `poseChanged` in the same walk, its world matrices forgotten and its colliders' placements
    /// marked stale but those riding on `carrier`, whose place on it holds.
    void carriedAlong(const Body* carrier, const Body* nearestAbove);
    /// Works out the effective active state of this object and its subtree from the parent's.
    void refreshActive();
    /// The objects or components of this object's scene changed: its ordered lists are stale.
    void treeChanged();

    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true, destroyRequested_ = false, destroyed_ = false;
    bool activeInHierarchy_ = true;
    Vec3 localPosition_{}, localScale_{1, 1, 1};
    float localRotation_ = 0;
    uint64_t poseVersion_ = 1, scaleVersion_ = 1;
    uint64_t localStamp_;
    // The world matrix is composed once and kept until this object or an ancestor moves.
    mutable Affine2 world_;
    mutable bool worldKnown_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    ObjectHost* host_ = nullptr;
    Life life_;
    // Declared in the order they are destroyed last-to-first: children go first.
    std::unique_ptr<Body> body_;
    std::vector<std::unique_ptr<Collider>> colliders_;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<AudioSource> audio_;
    std::unique_ptr<TextLabel> text_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Camera> camera_;
    std::unique_ptr<UiRect> ui_;
    std::unique_ptr<TileMap> tiles_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    std::vector<std::unique_ptr<Object>> children_;
};

/// A loaded scene: its name, build index and root objects.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    size_t rootCount() const { return roots_.size(); }
    Object* rootAt(size_t i) const { return roots_[i].get(); }
    /// Takes ownership of a root object.
    Object& addRoot(std::unique_ptr<Object> object, ObjectHost* host);
    std::unique_ptr<Object> detachRoot(Object& object);
    /// Depth-first search by name over every object of the scene (first match).
    Object* find(std::string_view name, bool activeOnly) const;
    Object* findPath(std::string_view path) const;

    template <class F>
    void visit(F&& f) {
        for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->visit(f);
    }

    /// The scene's objects and components in tree order, made again here if the tree changed.
    /// Do not hold it across code that may change the tree (behaviour hooks): copy what you need.
    const SceneIndex& index();

private:
    // Object-side bookkeeping: the tree or an object's components changed in some other way
    // than a new root; a subtree marked destroyed left the tree.
    friend class Object;
    void treeChanged() { indexKnown_ = false; }
    void destroyedSubtreeLeft();

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> roots_;
    SceneIndex index_;
    bool indexKnown_ = false;
};

}  // namespace vz
