#pragma once
// A scene's objects in tree order (parents before children, as Scene::visit meets them),
// with those that carry each kind of component picked out, so the engine's passes need no
// walk of the tree each frame. The scene keeps the lists between changes: a new root is
// appended (it comes last in tree order), a destroyed subtree is dropped from them, and any
// other change to the tree or to an object's components has them rebuilt at their next use.
// Activation changes leave them alone: users read each object's cached active state.
#include <vector>

namespace vz {

class Behaviour;
class Object;

struct SceneIndex {
    std::vector<Behaviour*> behaviours;  ///< every behaviour, in run order
    std::vector<Object*> animators;      ///< objects with an animator that is ticked (with transitions; the rest follow a clock)
    std::vector<Object*> audio;          ///< objects with a sound source
    std::vector<Object*> cameras;        ///< objects with a camera
    std::vector<Object*> drawn;          ///< objects with a UI rectangle, tiles or a sprite
    std::vector<Object*> ui;             ///< objects with a UI rectangle
    std::vector<Object*> buttons;        ///< objects with a UI rectangle and a button (the focus looks only at them)

    void clear();
    /// Appends `root` and its subtree, in tree order.
    void addSubtree(Object& root);
    /// Drops every entry whose object is destroyed.
    void dropDestroyed();
};

}  // namespace vz
