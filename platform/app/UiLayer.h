#pragma once
// The interface layer: where presses of fingers and the mouse go, the key and gamepad
// focus of menus, and the menu shortcuts (back, pause).
//
// Presses. A press goes to the topmost element under the finger (the one drawn last).
// Buttons take presses, and so does every element that shows a picture or a fill, unless
// its UI rectangle is marked see-through: a panel's background, a dialog's frame and a
// dimming layer stop the press, so nothing under an open panel reacts. The press then
// reaches the nearest button at or above that element (an icon on a card presses the
// card); with no button above it, it stops there.
//
// Focus. Buttons that can take the focus (a click action, interactable, not marked out of
// focus, not hidden) and that a press on their centre would reach are the focus set: with
// a panel open, the panel's buttons. Arrows or the d-pad move the focus to the nearest
// button in that direction; Enter, Space or the gamepad's south button press it. When the
// focused button leaves the set (a panel opens or closes), the focus goes to a button of the
// set marked to take it on opening (a question's safe answer), else back to the last button
// that had it among those now in reach, else to the first of the set in tree order.
// A finger or the mouse moves the focus to the button it presses.
//
// Shortcuts. Escape, Android's Back and the gamepad's east button click the topmost
// reachable button marked "back"; when there is none, Escape and Back, like P and the
// gamepad's Start, click the topmost reachable button marked "pause". A shortcut reaches
// hidden thumb controls too (the pause button of a level is one of them).
//
// Keys that the layer uses are taken back from the frame's input, so the game does not
// also see them (Space pressing a focused button does not also jump).
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Life.h"
#include "platform/core/Math.h"

namespace vz {

class Engine;
class Input;
class Object;
enum class Key;

class UiLayer {
public:
    explicit UiLayer(Engine& engine) : engine_(engine) {}
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    /// This frame's fingers, keys and gamepad: presses, focus moves, shortcuts.
    void dispatch(Input& input);

    /// The focused button, brought up to date with what is shown now; null when no button can take it.
    Object* focus();

    /// The element that takes a press at `p` (logical pixels), or null.
    /// `countHiddenThumbs` counts thumb controls that are hidden now.
    Object* elementAt(Vec2 p, bool countHiddenThumbs = false) const;
    /// The button a press at `p` reaches, or null when nothing there or a non-button element stops it.
    Object* buttonAt(Vec2 p, bool countHiddenThumbs = false) const;
    /// False for an element inside thumb controls that the input does not show now.
    bool shown(const Object& o) const;

private:
    /// The elements that take presses, in drawing order, with their rectangles.
    struct PressMap {
        std::vector<std::pair<Object*, std::pair<Vec2, Vec2>>> takers;
        Object* elementAt(Vec2 p) const;
    };
    PressMap pressMap(bool countHiddenThumbs) const;
    bool reachable(Object& button, const PressMap& map) const;
    void pressWithFingers(Input& input);
    void useKeys(Input& input);
    bool clickShortcut(const char* command);
    std::vector<Object*> focusSet() const;
    Object* neighbour(const Object& from, Vec2 direction, const std::vector<Object*>& set) const;
    void setFocus(Object& button);
    void remember(const Life& life);

    Engine& engine_;
    Life focus_;
    std::vector<Life> history_;  ///< buttons that had the focus, oldest first
};

}  // namespace vz
