/*
 * Stores the settings of an object's body and forwards accepted changes to its Box2D body once
 * there is one. Until then the stored fields stand alone; afterwards velocities are read from
 * Box2D, which changes them as it simulates. Numbers that fail a check are reported on stderr and
 * leave the old value in place. Pose and activity changes are not pushed from here: they put the
 * body on its world's list for the next sync.
 */
#include "platform/physics/Body.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/box2d/Backend.h"

namespace vz {

using box2d::backendOf;
using box2d::fromB2;
using box2d::toB2;

namespace {

void warnIgnored(const Body& body, const char* what, const char* why) {
    std::fprintf(stderr, "physics: ignoring %s for the body of '%s': %s\n", what,
                 box2d::pathOf(body.object()).c_str(), why);
}

}  // namespace

Body::~Body() {
    if (world) world->removeBody(*this);
}

void Body::poseChanged() {
    // bodyMoved appends without looking for duplicates, so moveListed has to keep a body from
    // being listed twice.
    if (world && !moveListed) world->bodyMoved(*this);
}

void Body::activityChanged() {
    if (world && !moveListed) world->bodyMoved(*this);
}

void Body::setType(BodyType type) {
    type_ = type;
    if (b2Body* b = backendOf(*this)) {
        b->SetType(toB2(type));
        // SetType makes Box2D work the mass out again from the fixtures' densities, so mass_ has
        // to be put back afterwards.
        box2d::applyMass(*this, *b);
    }
}

void Body::setMass(float mass) {
    // The negated comparison refuses NaN as well; zero must stay out because addImpulse divides by
    // mass_.
    if (!(mass > 0) || !std::isfinite(mass)) return warnIgnored(*this, "a mass", "it must be a positive number");
    mass_ = mass;
    if (b2Body* b = backendOf(*this)) box2d::applyMass(*this, *b);
}

void Body::setGravityScale(float scale) {
    if (!std::isfinite(scale)) return warnIgnored(*this, "a gravity scale", "it must be a finite number");
    gravityScale_ = scale;
    if (b2Body* b = backendOf(*this)) {
        b->SetGravityScale(scale);
        b->SetAwake(true);  // a sleeping body would not notice
    }
}

void Body::setLinearDamping(float damping) {
    if (!(damping >= 0) || !std::isfinite(damping))
        return warnIgnored(*this, "a linear damping", "it must be zero or more");
    linearDamping_ = damping;
    if (b2Body* b = backendOf(*this)) b->SetLinearDamping(damping);
}

Vec2 Body::velocity() const {
    if (b2Body* b = backendOf(*this)) return fromB2(b->GetLinearVelocity());
    return velocity_;
}

void Body::setVelocity(Vec2 v) {
    if (!v.finite()) return warnIgnored(*this, "a velocity", "it must be finite");
    velocity_ = v;
    if (b2Body* b = backendOf(*this)) b->SetLinearVelocity(toB2(v));
}

float Body::angularVelocity() const {
    if (b2Body* b = backendOf(*this)) return radToDeg(b->GetAngularVelocity());
    return angularVelocity_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return warnIgnored(*this, "an angular velocity", "it must be finite");
    // Box2D keeps turning a fixed-rotation body at whatever angular velocity it is given.
    angularVelocity_ = freezeRotation_ ? 0 : degreesPerSecond;
    if (b2Body* b = backendOf(*this)) b->SetAngularVelocity(degToRad(angularVelocity_));
}

void Body::addForce(Vec2 force) {
    if (!force.finite()) return warnIgnored(*this, "a force", "it must be finite");
    // Forces add up while they wait: (1, 0) and then (2, 3) leave (3, 3) pending.
    pendingForce = pendingForce + force;
}

void Body::addImpulse(Vec2 impulse) {
    if (!impulse.finite()) return warnIgnored(*this, "an impulse", "it must be finite");
    // Without a Box2D body the change goes into velocity_: an impulse of (6, 0) on a mass of 2
    // adds (3, 0). Static and kinematic bodies ignore impulses on both paths.
    if (b2Body* b = backendOf(*this))
        b->ApplyLinearImpulseToCenter(toB2(impulse), true);
    else if (type_ == BodyType::Dynamic)
        velocity_ = velocity_ + impulse * (1.0f / mass_);
}

void Body::setFreezeRotation(bool on) {
    const bool changed = on != freezeRotation_;
    freezeRotation_ = on;
    if (on) angularVelocity_ = 0;
    // Box2D leaves a body alone when the flag is as it was; so does the mass (a chicken sets it every frame).
    if (b2Body* b = backendOf(*this); b && changed) {
        b->SetFixedRotation(on);
        box2d::applyMass(*this, *b);
    }
}

void Body::setFreezeX(bool on) {
    // The held position is taken only on the change from free to frozen: freezing at x = 3 and
    // again at x = 3.2 still holds 3.
    if (on && !freezeX_) frozenPosition.x = owner_.position().x;
    freezeX_ = on;
}

void Body::setFreezeY(bool on) {
    if (on && !freezeY_) frozenPosition.y = owner_.position().y;
    freezeY_ = on;
}

}  // namespace vz
