#pragma once
// A camera that rides on an object (its parent) without copying it: the view leads the way
// the object faces and swings over when it turns, stays level through a jump and follows
// once the object comes to rest higher or lower, drops ahead of a fall, never moves more
// than a step a frame, and keeps inside the stage. Code can turn the view to a point for a
// while (`lookAt`). Without a parent and a point to look at it does nothing, so a camera
// let go of stays where it is.
#include <optional>

#include "platform/core/Math.h"

namespace vz {

class Object;

/// A world rectangle: the stage the view keeps inside.
struct Bounds {
    float left = 0, bottom = 0, right = 0, top = 0;
};

class CameraFollower {
public:
    // Content settings.
    float swingTime = 0.5f;  ///< seconds for the lead to swing from one side to the other
    float maxStep = 0.4f;    ///< most world units the view moves in one frame
    float deadAbove = 3.5f;  ///< how far the object rises over its rest height before the view follows
    float deadBelow = 0.5f;  ///< how far it drops under it before the view follows
    float restSpeed = 0.5f;  ///< vertical speed under which the object counts as at rest...
    float restTime = 0.1f;   ///< ...once it has kept under it this long
    float climbTime = 0.55f; ///< rising longer than this (longer than a jump) counts as coming to rest higher
    float fallSpeed = 6;     ///< downward speed past which the object is falling
    float lookDown = 2.5f;   ///< how much lower the view looks while it falls
    float easeTime = 0.15f;  ///< time constant of the view's vertical easing
    float coveredTop = 0;    ///< logical pixels at the top of the screen under the interface
    std::optional<Bounds> bounds;  ///< the stage; none: the scene's tile grids

    /// Turns the view to `point` (no lead) until `follow` is called.
    void lookAt(Vec2 point) { point_ = point; }
    void follow() { point_.reset(); }
    /// Frames the view `by` units higher over its object from now on.
    void raise(float by) { raised_ += by; }

    /// One frame of `dt` seconds: places `camera` (nothing happens while dt is 0). `half` is
    /// the view's half size and `covered` the world height of the covered top strip; `stage`
    /// the scene's tile grids, used when no bounds were given.
    void step(Object& camera, float dt, Vec2 half, float covered, std::optional<Bounds> stage);

    /// The view's centre the follower aims at in this frame, before easing and the step limit.
    Vec2 goal() const { return goal_; }

private:
    /// Follows the object's height `y` (vertical speed `vy`) with the rest height; true while
    /// it falls past the dead zone, so the view looks down.
    bool trackHeight(float y, float vy, float dt);
    /// The view's next centre: toward the goal, eased upward and downward, at most a step.
    Vec2 eased(float dt) const;
    Vec2 clampToStage(Vec2 centre, Vec2 half, float covered, const Bounds& stage) const;

    std::optional<Vec2> point_;
    bool started_ = false;
    Vec2 offset_;         ///< lead (x) and height over the rest height (y), as the content placed the camera
    float raised_ = 0;    ///< added to the height by code
    float lead_ = 0;      ///< the lead now, from -offset_.x to offset_.x
    float restY_ = 0;     ///< the height the view is framed on
    float restFor_ = 0;   ///< how long the object has been at rest
    float risingFor_ = 0; ///< how long it has kept rising
    Vec2 goal_;
    Vec2 view_;           ///< where the follower put the view last frame
};

}  // namespace vz
