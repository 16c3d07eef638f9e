#pragma once
// Plain components of scene objects that need no backend of their own:
// sprites, text labels, UI rectangles, buttons and cameras.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CameraFollower.h"
#include "platform/core/Life.h"
#include "platform/core/Math.h"

namespace vz {

class Behaviour;
class Engine;
class UiLayer;

/// A picture drawn at the object's world transform (or in its UI rectangle).
class Sprite {
public:
    std::string image;          ///< content path of a PNG; empty draws `fill` as a plain shape
    Color fill{1, 1, 1, 1};     ///< colour of a plain shape
    float pixelsPerUnit = 32;   ///< image pixels per world unit, when `size` is zero
    Vec2 size{0, 0};            ///< world size; zero takes the image size / pixelsPerUnit
    int order = 0;              ///< sorting order: higher draws on top
    bool visible = true;
    Color tint = Color::white();  ///< multiplies the picture; white is none
    bool flipX = false;
    /// Drawn stretched over the whole view wherever the camera is (a sky that fills it at any
    /// height a stage reaches); its own position and size are then left aside.
    bool fillsView = false;
};

/// A UTF-8 text drawn in the object's UI rectangle.
class TextLabel {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    bool enabled = true;
    int pixelSize = 32;
    Color color = Color::white();
    Align align = Align::Center;
};

/// Placement on the UI canvas (logical pixels, y down). Relative to the parent's
/// rectangle when the parent has one, otherwise to the whole canvas.
class UiRect {
public:
    Vec2 anchor{0.5f, 0.5f};  ///< point of the parent rectangle, 0..1 on each axis
    Vec2 offset{0, 0};        ///< from the anchor to the rectangle's centre, in pixels
    Vec2 size{100, 40};
    /// A picture or fill that lets presses through to what lies under it.
    bool seeThrough = false;
    /// This element and everything under it are thumb controls: drawn and pressable only
    /// while the input shows them (a touch screen, a finger, or --touch).
    bool touchOnly = false;
};

/// One operation a button calls: a behaviour of a scene object and one of its public operations.
struct ButtonAction {
    Ref<Behaviour> target;
    std::string operation;
};

/// A UI button: press on a finger down inside it, release when that finger lifts,
/// click when it lifts inside. Several fingers can hold several buttons at once.
/// Keys and the gamepad reach it through the focus (when it can take the focus and has a
/// click) and through its shortcuts.
class Button {
public:
    std::vector<ButtonAction> onPress, onRelease, onClick;
    bool interactable = true;
    bool focusable = true;                ///< false keeps it out of key and gamepad focus (play controls)
    bool focusOnOpen = false;             ///< takes the focus whenever its panel opens (a question's safe answer)
    std::vector<std::string> shortcuts;   ///< menu commands that click it: "back", "pause"
    bool pressed() const { return !fingers.empty(); }

private:
    friend class UiLayer;  // the interface layer alone tracks the fingers
    std::vector<long long> fingers;  ///< fingers holding it now
};

/// The main camera: orthographic, takes its world position. Moved back along the depth axis
/// from where it first stood, it shows more: the height grows with its distance from the
/// world plane (z = 0).
class Camera {
public:
    float worldHeight = 10;  ///< world units shown vertically from where it first stood
    Color background{0.45f, 0.7f, 0.95f, 1};
    std::optional<CameraFollower> follower;  ///< rides on its parent (content "follow")

    /// World units shown vertically with the camera at depth `z`.
    float heightAt(float z) const {
        if (!homeDepth || *homeDepth >= 0 || z >= 0) return worldHeight;
        return worldHeight * z / *homeDepth;
    }

private:
    friend class Engine;  // the engine takes it when it first frames the camera
    std::optional<float> homeDepth;  ///< its depth when the engine first framed it
};

}  // namespace vz

namespace vz {

/// Drawn tiles of a level grid (its solid cells are merged into box colliders on the same object).
class TileMap {
public:
    struct Kind {
        std::string image;  ///< content path, or empty for a plain fill
        Color fill{1, 1, 1, 1};
        bool solid = true;
    };
    Vec2 origin{0, 0};  ///< world position of the lower-left corner of the bottom row
    float cellSize = 1;
    int columns = 0, rows = 0;
    int order = -10;
    std::vector<Kind> kinds;
    std::vector<int> cells;  ///< row-major from the top row; -1 = empty

    int at(int column, int row) const { return cells[static_cast<size_t>(row * columns + column)]; }
    /// World centre of a cell (row 0 is the top row).
    Vec2 cellCenter(int column, int row) const {
        return {origin.x + (column + 0.5f) * cellSize, origin.y + (rows - row - 0.5f) * cellSize};
    }
};

}  // namespace vz
