#pragma once
// Behaviour types by their content name. The game registers every type once at start-up;
// duplicates are refused and unknown names fail loudly.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflection.h"

namespace vz {

class LayerTable;
class Object;
class Scene;

/// A rule of the game's own about content: looks at one built object of a scene or template and
/// says what is wrong with it, if anything. The content checker runs every rule on every object.
using ContentRule = std::function<std::optional<std::string>(const Object& object, const LayerTable& layers)>;

/// A rule about a whole built scene of the build order (counts across its objects): adds one
/// line per problem to `issues`.
using SceneRule = std::function<void(Scene& scene, std::vector<std::string>& issues)>;

class Registry {
public:
    /// Adds a type; throws std::logic_error if the name is taken.
    void add(const TypeInfo& type);
    /// The type of that name, or null.
    const TypeInfo* find(std::string_view name) const;
    std::vector<const TypeInfo*> all() const;

    void addContentRule(ContentRule rule) { rules_.push_back(std::move(rule)); }
    const std::vector<ContentRule>& contentRules() const { return rules_; }
    void addSceneRule(SceneRule rule) { sceneRules_.push_back(std::move(rule)); }
    const std::vector<SceneRule>& sceneRules() const { return sceneRules_; }

private:
    std::map<std::string, const TypeInfo*, std::less<>> types_;
    std::vector<ContentRule> rules_;
    std::vector<SceneRule> sceneRules_;
};

}  // namespace vz
