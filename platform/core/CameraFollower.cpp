#include "platform/core/CameraFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"

namespace vz {

namespace {
float towards(float from, float to, float most) {
    if (std::abs(to - from) <= most) return to;
    return from + (to > from ? most : -most);
}

/// The range a view centre may take along one axis so that [centre - half, centre + half]
/// lies in [low, high]; a view wider than the range is centred on it.
float within(float centre, float half, float low, float high) {
    if (high - low <= 2 * half) return (low + high) / 2;
    return std::clamp(centre, low + half, high - half);
}
}  // namespace

void CameraFollower::step(Object& camera, float dt, Vec2 half, float covered, std::optional<Bounds> stage) {
    Object* target = camera.parent();
    if (!target && !point_) return;
    if (!started_) {
        // The content placed the camera under its object where the view should sit.
        Vec3 local = camera.localPosition();
        offset_ = {std::abs(local.x), local.y};
    }
    if (dt <= 0) {
        // Paused: the view holds, whatever carried the camera meanwhile.
        if (started_) camera.setPosition({view_.x, view_.y, camera.position().z});
        return;
    }

    Vec2 at = point_ ? *point_ : target->position().xy();
    Body* body = point_ ? nullptr : target->attachedBody();
    bool falling = trackHeight(at.y, body ? body->velocity().y : 0, dt);
    float facing = !point_ && target->lossyScale().x < 0 ? -1.0f : 1.0f;
    float wantedLead = point_ ? 0 : facing * offset_.x;
    float swing = swingTime > 0 ? 2 * offset_.x * dt / swingTime : 2 * offset_.x;
    lead_ = started_ ? towards(lead_, wantedLead, swing) : wantedLead;
    float drop = falling ? lookDown : 0;

    // The height is the play area's: under a covered top strip the view sits half of it higher.
    goal_ = {at.x + lead_, restY_ + (point_ ? 0 : offset_.y + raised_ + covered / 2) - drop};
    if (std::optional<Bounds> b = bounds ? bounds : stage) goal_ = clampToStage(goal_, half, covered, *b);
    view_ = started_ ? eased(dt) : goal_;
    started_ = true;
    camera.setPosition({view_.x, view_.y, camera.position().z});
}

bool CameraFollower::trackHeight(float y, float vy, float dt) {
    restFor_ = std::abs(vy) < restSpeed ? restFor_ + dt : 0;
    risingFor_ = vy >= restSpeed ? risingFor_ + dt : 0;
    // At rest, or rising for longer than a jump lasts (swimming up, carried up), the view
    // frames the object where it is.
    bool climbing = climbTime > 0 && risingFor_ >= climbTime;
    if (!started_ || point_ || restFor_ >= restTime || climbing) restY_ = y;
    // Only a fall past the dead zone under the rest height looks down: not a jump's way back.
    bool falling = vy < -fallSpeed && y < restY_ - deadBelow;
    restY_ = std::clamp(restY_, y - deadAbove, y + deadBelow);
    return falling;
}

Vec2 CameraFollower::eased(float dt) const {
    // From where the view was last frame: the camera itself was carried by its parent (and
    // mirrored when it turned) since then. Across, the lead's swing is the easing.
    float ease = easeTime > 0 ? 1 - std::exp(-dt / easeTime) : 1;
    Vec2 next{goal_.x, view_.y + (goal_.y - view_.y) * ease};
    Vec2 move = next - view_;
    float length = move.length();
    return length > maxStep ? view_ + move * (maxStep / length) : next;
}

Vec2 CameraFollower::clampToStage(Vec2 centre, Vec2 half, float covered, const Bounds& stage) const {
    // The covered strip may hang over the stage's top: only the play area under it must fit.
    float x = within(centre.x, half.x, stage.left, stage.right);
    float playHalf = half.y - covered / 2;
    float playCentre = within(centre.y - covered / 2, playHalf, stage.bottom, stage.top);
    return {x, playCentre + covered / 2};
}

}  // namespace vz
