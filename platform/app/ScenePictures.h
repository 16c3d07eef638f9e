#pragma once
// The pictures a scene can show: those of its objects (sprites, every frame of every
// animation state, tiles) and those of the templates its behaviours may spawn, followed
// through the templates' own template fields. The engine decodes them when the scene loads,
// so no picture is decoded at its first draw in the middle of play.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vz {

class ContentLibrary;
class Object;
class Registry;
class Scene;
class SceneBuilder;

/// Adds the content paths of the pictures the object itself can show (not its children's).
void addPicturesOf(const Object& object, std::set<std::string>& pictures);

class ScenePictures {
public:
    ScenePictures(const Registry& registry, ContentLibrary& content);
    ~ScenePictures();
    ScenePictures(const ScenePictures&) = delete;
    ScenePictures& operator=(const ScenePictures&) = delete;

    /// Content paths of every picture the scene's objects and their templates can show.
    std::set<std::string> of(Scene& scene);

private:
    struct Found {
        std::set<std::string> pictures;
        std::vector<std::string> templates;  ///< named by the behaviours' template fields
    };
    /// What a tree of objects shows itself and which templates its behaviours name.
    static Found inTree(Object& root);
    /// The same for a template, built once and remembered.
    const Found& inTemplate(const std::string& name);

    std::unique_ptr<SceneBuilder> builder_;  ///< builds templates only to look at them; collects faults
    std::vector<std::string> faults_;        ///< the spawn reports them when it happens
    std::map<std::string, Found> templates_;
};

}  // namespace vz
