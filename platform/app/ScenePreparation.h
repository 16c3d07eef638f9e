#pragma once
// Gets a scene ready to load while another runs: its documents parsed and its pictures decoded,
// a slice of the work each frame, so that loading it later costs its frame little. The engine
// aims it at the scene after the current one in build order, where an entry scene always goes
// (and most other scenes do). Nothing here touches the running game: the scene is built apart,
// only to be looked at, and no hook of it runs.
#include <string>
#include <vector>

namespace vz {

class ContentLibrary;
class Registry;
class Renderer;
class ScenePictures;

class ScenePreparation {
public:
    ScenePreparation(const Registry& registry, ContentLibrary& content, ScenePictures& pictures);

    /// Prepares the scene named so from now on (what was done for another scene stays done).
    void aimAt(const std::string& sceneName);
    /// The scene aimed at, "" before the first aim.
    const std::string& aim() const { return aim_; }
    /// The next slices of work, until about `budgetSeconds` are spent: first the scene is built
    /// apart, which parses its documents and lists its pictures (one slice, whatever it costs),
    /// then its pictures are decoded one by one. Does nothing once the scene is ready.
    void advance(Renderer& renderer, double budgetSeconds);
    /// Every picture of the scene aimed at is decoded.
    bool ready() const { return listed_ && waiting_.empty(); }

private:
    void listPictures();

    const Registry& registry_;
    ContentLibrary& content_;
    ScenePictures& pictures_;
    std::string aim_;
    bool listed_ = false;
    std::vector<std::string> waiting_;  ///< paths of pictures still to decode, the next one last
};

}  // namespace vz
