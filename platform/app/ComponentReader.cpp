/*
 * Turns JSON settings into values on live engine components, one reader for each kind. A reader
 * first names the keys it accepts, then fetches values with the component's current value as the
 * fallback, so an absent key writes back what was there. Range checks run against the resulting
 * value and report through the JSON node at fault, which lets the message point at the key. Some
 * checks run only after the value has been stored, so a component whose reading failed may be
 * partly changed. Camera reading passes its nested follow object to a helper that works the same
 * way.
 */
#include "platform/app/ComponentReader.h"

#include "platform/core/AudioSource.h"
#include "platform/core/Components.h"
#include "platform/core/Layers.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace vz {

void readBody(Body& body, const JsonIn& in) {
    in.allowOnly({"type", "mass", "gravityScale", "linearDamping", "freezeRotation", "freezeX", "freezeY", "velocity"});
    // The current type is spelled back as its word, so a missing key goes through the same chain
    // below and sets the type the body already had.
    std::string type = in.text("type", body.type() == BodyType::Dynamic ? "dynamic"
                                       : body.type() == BodyType::Kinematic ? "kinematic" : "static");
    if (type == "dynamic")
        body.setType(BodyType::Dynamic);
    else if (type == "kinematic")
        body.setType(BodyType::Kinematic);
    else if (type == "static")
        body.setType(BodyType::Static);
    else
        in.at("type").fail("expected \"dynamic\", \"kinematic\" or \"static\", got \"" + type + "\"");
    // The test below is written as a negated >= so that NaN fails too; mass < 1e-6f would be false
    // for NaN and let it pass.
    float mass = in.number("mass", body.mass());
    // Box2D divides by the mass; below this its inverse overflows and the body turns to NaN.
    if (!(mass >= 1e-6f)) in.at("mass").fail("mass must be at least 0.000001");
    body.setMass(mass);
    body.setGravityScale(in.number("gravityScale", body.gravityScale()));
    const float damping = in.number("linearDamping", body.linearDamping());
    if (damping < 0) in.at("linearDamping").fail("linearDamping must be 0 or more");
    body.setLinearDamping(damping);
    body.setFreezeRotation(in.flag("freezeRotation", body.freezeRotation()));
    body.setFreezeX(in.flag("freezeX", body.freezeX()));
    body.setFreezeY(in.flag("freezeY", body.freezeY()));
    // Velocity has no current value as its fallback, so it is set only when the key is present; an
    // unconditional call would zero the velocity of a moving body.
    if (in.has("velocity")) body.setVelocity(in.vec2("velocity", {}));
}

void readCollider(Collider& c, const JsonIn& in, const LayerTable& layers) {
    in.allowOnly({"box", "circle", "offset", "trigger", "friction", "bounciness", "density", "enabled", "layer",
                  "drag", "push"});
    // Equal answers mean both keys or neither, and both cases are refused. Even an object that
    // changes nothing but friction must therefore name its shape.
    if (in.has("box") == in.has("circle")) in.fail("a collider needs exactly one of \"box\": [w, h] or \"circle\": radius");
    if (in.has("box")) {
        c.setShape(ShapeKind::Box);
        c.setSize(in.vec2("box", c.size()));
        // The sides are read back from the collider after being set, so both must be above 0: [2,
        // 0] fails on y.
        if (c.size().x <= 0 || c.size().y <= 0) in.at("box").fail("box sides must be above 0");
    } else {
        c.setShape(ShapeKind::Circle);
        c.setRadius(in.number("circle", c.radius()));
        if (c.radius() <= 0) in.at("circle").fail("radius must be above 0");
    }
    c.setOffset(in.vec2("offset", c.offset()));
    c.setTrigger(in.flag("trigger", c.trigger()));
    c.setFriction(in.number("friction", c.friction()));
    if (c.friction() < 0) in.at("friction").fail("friction must be 0 or more");
    c.setBounciness(in.number("bounciness", c.bounciness()));
    if (c.bounciness() < 0) in.at("bounciness").fail("bounciness must be 0 or more");
    c.setDensity(in.number("density", c.density()));
    if (c.density() < 0) in.at("density").fail("density must be 0 or more");
    c.setEnabled(in.flag("enabled", c.enabled()));
    c.drag = in.number("drag", c.drag);
    if (c.drag < 0) in.at("drag").fail("drag must be 0 or more");
    c.push = in.vec2("push", c.push);
    // This has to follow the reads of trigger, drag and push, because it judges the combined
    // result and not just the keys given. A trigger that already has drag 2 fails here if the JSON
    // only turns "trigger" off. Push may be negative, so any nonzero part counts.
    if ((c.drag > 0 || c.push.x != 0 || c.push.y != 0) && !c.trigger())
        in.fail("only a trigger can have \"drag\" or \"push\" (they act on what is inside it)");
    if (in.has("layer")) {
        std::string name = in.text("layer", "");
        auto index = layers.find(name);
        // The dereference below relies on fail not returning for an unknown name. Without a
        // "layer" key the collider keeps the layer it has.
        if (!index) in.at("layer").fail("unknown layer \"" + name + "\"");
        c.setLayer(*index);
    }
}

void readSprite(Sprite& s, const JsonIn& in) {
    in.allowOnly({"image", "fill", "pixelsPerUnit", "size", "order", "visible", "tint", "flipX", "fillsView"});
    s.image = in.contentPath("image", s.image);
    s.fill = in.color("fill", s.fill);
    s.pixelsPerUnit = in.number("pixelsPerUnit", s.pixelsPerUnit);
    if (s.pixelsPerUnit <= 0) in.at("pixelsPerUnit").fail("pixelsPerUnit must be above 0");
    s.size = in.vec2("size", s.size);
    s.order = in.integer("order", s.order);
    s.visible = in.flag("visible", s.visible);
    s.tint = in.color("tint", s.tint);
    s.flipX = in.flag("flipX", s.flipX);
    s.fillsView = in.flag("fillsView", s.fillsView);
}

void readText(TextLabel& t, const JsonIn& in) {
    in.allowOnly({"text", "size", "color", "align", "enabled"});
    t.text = in.text("text", t.text);
    // The JSON key "size" is the font size in whole pixels here, not a width and height as it is
    // for sprites and UI rectangles.
    t.pixelSize = in.integer("size", t.pixelSize);
    // The canvas is 720 pixels high; a font much larger only costs memory when drawn.
    if (t.pixelSize <= 0 || t.pixelSize > 1000) in.at("size").fail("text size must be 1 to 1000");
    t.color = in.color("color", t.color);
    t.enabled = in.flag("enabled", t.enabled);
    // Alignment changes only when the key is present, so the "center" fallback inside never
    // decides anything.
    if (in.has("align")) {
        std::string a = in.text("align", "center");
        if (a == "left")
            t.align = TextLabel::Align::Left;
        else if (a == "center")
            t.align = TextLabel::Align::Center;
        else if (a == "right")
            t.align = TextLabel::Align::Right;
        else
            in.at("align").fail("expected \"left\", \"center\" or \"right\"");
    }
}

void readUi(UiRect& ui, const JsonIn& in) {
    in.allowOnly({"anchor", "offset", "size", "seeThrough", "touchOnly"});
    ui.anchor = in.vec2("anchor", ui.anchor);
    ui.offset = in.vec2("offset", ui.offset);
    ui.size = in.vec2("size", ui.size);
    ui.seeThrough = in.flag("seeThrough", ui.seeThrough);
    ui.touchOnly = in.flag("touchOnly", ui.touchOnly);
}

namespace {
// The fallback is checked as well as a given value, and zero passes. The key is copied into a
// std::string because the message is built by concatenation.
float atLeastZero(const JsonIn& in, std::string_view key, float fallback) {
    float value = in.number(key, fallback);
    if (value < 0) in.at(key).fail(std::string(key) + " must be 0 or more");
    return value;
}

// The caller hands over whatever stands under "follow", so its being an object is checked before
// any key is looked up.
void readFollower(CameraFollower& f, const JsonIn& in) {
    in.requireObject();
    in.allowOnly({"swingTime", "maxStep", "deadAbove", "deadBelow", "restSpeed", "restTime", "climbTime", "fallSpeed", "lookDown",
                  "easeTime", "coveredTop", "bounds"});
    f.swingTime = atLeastZero(in, "swingTime", f.swingTime);
    // Unlike the follower's other numbers, maxStep may not be 0, so it does not go through
    // atLeastZero.
    f.maxStep = in.number("maxStep", f.maxStep);
    if (f.maxStep <= 0) in.at("maxStep").fail("maxStep must be above 0");
    f.deadAbove = atLeastZero(in, "deadAbove", f.deadAbove);
    f.deadBelow = atLeastZero(in, "deadBelow", f.deadBelow);
    f.restSpeed = atLeastZero(in, "restSpeed", f.restSpeed);
    f.restTime = atLeastZero(in, "restTime", f.restTime);
    f.climbTime = atLeastZero(in, "climbTime", f.climbTime);
    f.fallSpeed = atLeastZero(in, "fallSpeed", f.fallSpeed);
    f.lookDown = atLeastZero(in, "lookDown", f.lookDown);
    f.easeTime = atLeastZero(in, "easeTime", f.easeTime);
    f.coveredTop = atLeastZero(in, "coveredTop", f.coveredTop);
    // Together with the check above, the accepted range is 0 up to but not including 720.
    if (f.coveredTop >= 720) in.at("coveredTop").fail("coveredTop must be under the screen's 720 pixels");
    if (in.has("bounds")) {
        JsonIn b = in.at("bounds");
        b.requireArray();
        if (b.size() != 4) b.fail("bounds must be [left, bottom, right, top]");
        Bounds r{b.at(size_t{0}).finiteFloat(), b.at(size_t{1}).finiteFloat(), b.at(size_t{2}).finiteFloat(),
                 b.at(size_t{3}).finiteFloat()};
        // Equal edges are refused too: [0, 0, 10, 5] passes, while [0, 0, 0, 5] fails because
        // right equals left. The four numbers are gathered in a local first, so the follower's
        // earlier bounds are replaced as a whole and only once they pass.
        if (r.right <= r.left || r.top <= r.bottom) b.fail("bounds must have right above left and top above bottom");
        f.bounds = r;
    }
}
}  // namespace

void readCamera(Camera& c, const JsonIn& in) {
    in.allowOnly({"height", "background", "follow"});
    c.worldHeight = in.number("height", c.worldHeight);
    if (c.worldHeight <= 0) in.at("height").fail("camera height must be above 0");
    c.background = in.color("background", c.background);
    // An existing follower is updated in place and keeps the values not named; otherwise one is
    // created with its defaults first. An empty "follow" object is thus enough to give a camera a
    // follower, and leaving the key out keeps the camera as it was.
    if (in.has("follow")) readFollower(c.follower ? *c.follower : c.follower.emplace(), in.at("follow"));
}

void readAudio(AudioSource& a, const JsonIn& in) {
    in.allowOnly({"clip", "loop", "playOnStart", "volume", "muted", "enabled", "spatial", "fadeDistance"});
    a.clip = in.contentPath("clip", a.clip);
    // Music is not a key of its own but follows from the clip's folder, so it must be worked out
    // after clip is set. Searching backwards from position 0 can only match at the very start:
    // "music/a.ogg" counts as music, "sfx/music/a.ogg" does not.
    a.music = a.clip.rfind("music/", 0) == 0;
    a.loop = in.flag("loop", a.loop);
    a.playOnStart = in.flag("playOnStart", a.playOnStart);
    a.volume = in.number("volume", a.volume);
    a.spatial = in.flag("spatial", a.spatial);
    a.fadeDistance = in.number("fadeDistance", a.fadeDistance);
    if (a.fadeDistance < 0) in.at("fadeDistance").fail("fadeDistance must be 0 or more");
    a.setMuted(in.flag("muted", a.muted()));
    a.setEnabled(in.flag("enabled", a.enabled()));
}

}  // namespace vz
