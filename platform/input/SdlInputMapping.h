#pragma once
// Feeds SDL events into Input. The event is passed as const void* so that no
// SDL type reaches game code; it must point at an SDL_Event.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace vz {

/// Maps window coordinates (SDL mouse units, top-left origin) to logical UI pixels.
using WindowToLogical = std::function<Vec2(float windowX, float windowY)>;

/// Applies one SDL_Event to input; returns true if it was an input event.
/// Handles keys, a game controller's left stick, face buttons, Start and d-pad, the left
/// mouse button (finger -1), touch fingers and focus loss. Opens game
/// controllers as they are plugged in (SDL closes them at SDL_Quit).
/// Pointer events are ignored when windowToLogical is empty.
bool applySdlEvent(Input& input, const void* sdlEvent, const WindowToLogical& windowToLogical);

/// Starts SDL's game-controller support. Pads are known by SDL's controller database (built
/// into SDL, extended by the SDL_GAMECONTROLLERCONFIG variable); those plugged in already
/// arrive as device-added events, like those plugged in later. False, with SDL's reason in
/// `error`, when it cannot start.
bool startGamepads(std::string* error);

/// Whether the device has a touch screen (after the video system has started).
bool hasTouchScreen();

}  // namespace vz
