#pragma once
// Feeds SDL events into Input. The event is passed as const void* so that no
// SDL type reaches game code; it must point at an SDL_Event.
#include <functional>

#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace vz {

/// Maps window coordinates (SDL mouse units, top-left origin) to logical UI pixels.
using WindowToLogical = std::function<Vec2(float windowX, float windowY)>;

/// Applies one SDL_Event to input; returns true if it was an input event.
/// Handles keys, a game controller's left stick and south button, the left
/// mouse button (finger -1), touch fingers and focus loss. Opens game
/// controllers as they are plugged in (SDL closes them at SDL_Quit).
/// Pointer events are ignored when windowToLogical is empty.
bool applySdlEvent(Input& input, const void* sdlEvent, const WindowToLogical& windowToLogical);

}  // namespace vz
