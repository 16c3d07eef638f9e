#pragma once
// Orthographic world camera: world units, y up, mapped onto the 1280x720 logical screen (y down).
#include "platform/core/Math.h"
#include "platform/render/LogicalScreen.h"

namespace vz {

struct Camera2D {
    Vec2 center{0, 0};        ///< world point shown at the middle of the screen
    float worldHeight = 9.0f; ///< world units visible from the top to the bottom edge

    /// Logical pixels per world unit.
    float pixelsPerUnit() const { return kLogicalHeight / worldHeight; }
    /// World point to logical pixel position.
    Vec2 worldToLogical(Vec2 world) const;
    /// Logical pixel position to world point.
    Vec2 logicalToWorld(Vec2 px) const;
};

}  // namespace vz
