// What the engine keeps on components is its own: code outside its friends (a behaviour)
// can neither read nor change a behaviour's lifecycle flags, a body's or a collider's
// backend record, an object's place in its scene, the clocks' advance or a sound source's
// binding. Each check asks whether an expression compiles here, outside every friend; the
// public members beside them compile, so a check that could never see a member would fail.
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace {

// clang-format off
template <class T> concept SeesCreated = requires(T& t) { t.created = true; };
template <class T> concept SeesFirstFrameDone = requires(T& t) { t.firstFrameDone = true; };
template <class T> concept SeesWasActive = requires(T& t) { t.wasActive = true; };
template <class T> concept SeesAttach = requires(T& t, vz::Object& o) { t.attach(o); };
template <class T> concept SeesStarted = requires(const T& t) { t.started(); };

template <class T> concept SeesHandle = requires(T& t) { t.handle; };
template <class T> concept SeesWorld = requires(T& t) { t.world; };
template <class T> concept SeesPoseChanged = requires(T& t) { t.poseChanged(); };
template <class T> concept SeesSyncDue = requires(T& t) { t.syncDue = false; };
template <class T> concept SeesChanged = requires(T& t) { t.changed(); };
template <class T> concept SeesVelocity = requires(T& t) { t.setVelocity(vz::Vec2{}); };
template <class T> concept SeesSize = requires(T& t) { t.setSize(vz::Vec2{}); };

template <class T> concept SeesMarkDestroyed = requires(T& t) { t.markDestroyed(); };
template <class T> concept SeesDetachChild = requires(T& t) { t.detachChild(t); };
template <class T> concept SeesHost = requires(T& t) { t.host(); };
template <class T> concept SeesPoseFromPhysics = requires(T& t) { t.setWorldPoseFromPhysics(vz::Vec2{}, 0.0f); };
template <class T> concept SeesLeaving = requires(const T& t) { t.leaving(); };
template <class T> concept SeesTreeChanged = requires(T& t) { t.treeChanged(); };
template <class T> concept SeesSubtreeLeft = requires(T& t) { t.destroyedSubtreeLeft(); };
template <class T> concept SeesFindPath = requires(const T& t) { t.findPath(""); };

template <class T> concept SeesBeginFrame = requires(T& t) { t.beginFrame(0.0); };
template <class T> concept SeesSceneLoaded = requires(T& t) { t.sceneLoaded(); };
template <class T> concept SeesDelta = requires(const T& t) { t.delta(); };

template <class T> concept SeesBind = requires(T& t) { t.bind(nullptr, ""); };
template <class T> concept SeesShareCrowd = requires(T& t) { t.shareCrowd(1.0f); };
template <class T> concept SeesPlay = requires(T& t) { t.play(); };

template <class T> concept SeesFingers = requires(T& t) { t.fingers; };
template <class T> concept SeesPressed = requires(const T& t) { t.pressed(); };
template <class T> concept SeesHomeDepth = requires(T& t) { t.homeDepth; };
template <class T> concept SeesHeightAt = requires(const T& t) { t.heightAt(0.0f); };
// clang-format on

}  // namespace

// Each line: the engine's own members stay out of reach, the public one beside them does not.
static_assert(!SeesCreated<vz::Behaviour> && !SeesFirstFrameDone<vz::Behaviour> && !SeesWasActive<vz::Behaviour> &&
              !SeesAttach<vz::Behaviour> && SeesStarted<vz::Behaviour>);
static_assert(!SeesHandle<vz::Body> && !SeesWorld<vz::Body> && !SeesPoseChanged<vz::Body> && SeesVelocity<vz::Body>);
static_assert(!SeesHandle<vz::Collider> && !SeesWorld<vz::Collider> && !SeesSyncDue<vz::Collider> &&
              !SeesChanged<vz::Collider> && SeesSize<vz::Collider>);
static_assert(!SeesMarkDestroyed<vz::Object> && !SeesDetachChild<vz::Object> && !SeesHost<vz::Object> &&
              !SeesPoseFromPhysics<vz::Object> && SeesLeaving<vz::Object>);
static_assert(!SeesTreeChanged<vz::Scene> && !SeesSubtreeLeft<vz::Scene> && SeesFindPath<vz::Scene>);
static_assert(!SeesBeginFrame<vz::Time> && !SeesSceneLoaded<vz::Time> && SeesDelta<vz::Time>);
static_assert(!SeesBind<vz::AudioSource> && !SeesShareCrowd<vz::AudioSource> && SeesPlay<vz::AudioSource>);
static_assert(!SeesFingers<vz::Button> && SeesPressed<vz::Button>);
static_assert(!SeesHomeDepth<vz::Camera> && SeesHeightAt<vz::Camera>);
