#pragma once
// The keys and gamepad buttons the input knows, and their script names.
#include <optional>
#include <string_view>

namespace vz {

/// Keyboard keys and gamepad buttons by what they are. `Back` is Android's Back key; the
/// gamepad's face buttons are named by position (south is A on most pads, west is X).
enum class Key {
    Left, Right, Up, Down, A, D, W, Space, F, LeftCtrl, R, Escape, Return, P, Back,
    // Keys a player can give to an action of play (KeyBindings), beside the ones above.
    B, C, E, G, H, I, J, K, L, M, N, O, Q, S, T, U, V, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    LeftShift, RightShift, RightCtrl, Tab,
    GamepadSouth, GamepadEast, GamepadWest, GamepadStart,
    GamepadUp, GamepadDown, GamepadLeft, GamepadRight,
    Count
};

/// The key for a script name ("Left", "Jump" = Space, "LeftCtrl", "GamepadWest", ...), or nullopt.
std::optional<Key> keyFromName(std::string_view name);
/// The script name of a key ("Space" for the jump key); empty for Key::Count.
std::string_view keyName(Key key);

}  // namespace vz
