#pragma once
// Builds scene objects from content documents: objects with their components and
// behaviours, template copies with overrides, and tile grids turned into merged box
// colliders and drawn tiles. References between objects are resolved after the whole
// scene (or template copy) exists. No hooks run here.
#include <functional>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/JsonIn.h"

namespace vz {

struct AnimatorDef;
class Behaviour;
class Button;
class ContentLibrary;
class Object;
class Registry;
class Scene;
struct FieldInfo;
struct ButtonAction;

class SceneBuilder {
public:
    /// The most objects one scene, or one copy of a template, may build.
    static constexpr int kMaxObjects = 50000;
    /// Follows a fault inside a template: " (in the copy at scenes/S.json: /objects/2)".
    static constexpr const char* kCopyNote = " (in the copy at ";

    /// Finds an object by absolute path in the loaded scenes (the scene being built first).
    using PathLookup = std::function<Object*(std::string_view path)>;

    SceneBuilder(const Registry& registry, ContentLibrary& content);
    ~SceneBuilder();

    /// With a list, faults are collected there and building goes on; without, the first throws.
    void collectIssuesInto(std::vector<std::string>* issues) { issues_ = issues; }
    /// With a set, every picture and sound file the built objects name is added to it.
    void collectAssetsInto(std::set<std::string>* assets) { assets_ = assets; }

    /// Builds every object of a scene document as roots of `scene`, then resolves references.
    void buildScene(std::string_view sceneName, Scene& scene, const PathLookup& lookup);
    /// Builds a copy of a template (references resolved); the caller places and owns it.
    std::unique_ptr<Object> buildTemplate(std::string_view name, const PathLookup& lookup);

private:
    struct Pending;
    std::unique_ptr<Object> buildObject(const JsonIn& def, Pending& pending, int depth);
    std::unique_ptr<Object> buildInstance(const JsonIn& def, Pending& pending, int depth);
    void applyObjectKeys(Object& o, const JsonIn& def, Pending& pending, int depth, bool isOverride);
    void applyBehaviours(Object& o, const JsonIn& list, Pending& pending, bool isOverride);
    void buildTiles(const JsonIn& grid, Scene& scene);
    void resolve(Pending& pending, const PathLookup& lookup);
    /// Refuses colliders the physics engine would refuse or stop on, as they are now placed.
    void checkColliders(Pending& pending);
    std::shared_ptr<const AnimatorDef> animatorDef(const JsonIn& value);
    void report(const std::string& message);
    std::string withCopy(const std::string& message) const;
    template <class F>
    void guarded(F&& f);

    const Registry& registry_;
    ContentLibrary& content_;
    std::vector<std::string>* issues_ = nullptr;
    std::set<std::string>* assets_ = nullptr;
    void noteAssets(const Object& o);
    std::vector<std::string> templateStack_;
    std::string building_;  ///< the scene or template file being built
    int objectsBuilt_ = 0;
    std::string copyAt_;  ///< "file: /path" of the outermost template copy being built
};

}  // namespace vz
