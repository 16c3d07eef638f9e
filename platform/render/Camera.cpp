/*
 * Maps world points to logical pixels and back about the screen middle; with the default camera,
 * world (1, 1) lands on (720, 280).
 */
#include "platform/render/Camera.h"

namespace vz {

namespace {
constexpr Vec2 kScreenMiddle{kLogicalWidth / 2.0f, kLogicalHeight / 2.0f};
}

Vec2 Camera2D::worldToLogical(Vec2 world) const {
    Vec2 offset = (world - center) * pixelsPerUnit();
    return {kScreenMiddle.x + offset.x, kScreenMiddle.y - offset.y};
}

Vec2 Camera2D::logicalToWorld(Vec2 px) const {
    Vec2 offset{px.x - kScreenMiddle.x, kScreenMiddle.y - px.y};
    return center + offset * (1.0f / pixelsPerUnit());
}

}  // namespace vz
