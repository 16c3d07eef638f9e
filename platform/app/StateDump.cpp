/*
 * Turns the state of a running engine into one JSON tree. dumpState writes the engine-wide values
 * first, then walks the roots of the current scene and of the persistent scene. dumpObject
 * recurses through the children and writes a component's key only when the object has that
 * component. Keys land in the order of the assignments, so moving one changes the text of the
 * dump.
 */
#include "platform/app/StateDump.h"

#include <map>

#include "platform/animation/Animator.h"
#include "platform/app/Engine.h"
#include "platform/app/UiLayer.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/physics/Body.h"
#include "platform/services/Services.h"
#include "platform/settings/SettingsStore.h"

namespace vz {

namespace {
// Goes through text because the two JSON types store objects differently. nlohmann::json sorts its
// keys, so an object inside a field comes out alphabetically. A number that is not finite comes
// back as null, and a string that is not valid UTF-8 makes dump() throw.
Json ordered(const nlohmann::json& j) { return Json::parse(j.dump()); }

Json vec(Vec3 v) { return {v.x, v.y, v.z}; }
Json vec(Vec2 v) { return {v.x, v.y}; }

Json behaviours(const Object& o) {
    Json out = Json::object();
    std::map<std::string, int> seen;
    for (auto& b : o.behaviours()) {
        const TypeInfo& type = b->typeInfo();
        // Counts the behaviours of one type on this object, so that a second one does not
        // overwrite the first: two of type Mover become "Mover" and "Mover#2".
        int n = ++seen[type.name];
        Json fields = Json::object();
        for (auto& f : type.fields) fields[f.name] = ordered(f.get(*b));
        out[n == 1 ? type.name : type.name + "#" + std::to_string(n)] = std::move(fields);
    }
    return out;
}

// Arguments are written only for the operations named here; any other request is just its op, so a
// new operation with arguments needs a branch of its own.
Json request(const ServiceRequest& r) {
    Json j = {{"op", r.op}};
    if (r.op == "UnlockAchievement") j["id"] = r.id;
    if (r.op == "IncrementAchievement") {
        j["id"] = r.id;
        j["steps"] = r.steps;
    }
    if (r.op == "PostScore") {
        j["score"] = r.score;
        j["leaderboard"] = r.leaderboard;
    }
    if (r.op == "ShowLeaderboard" || r.op == "GetPlayerScore") j["leaderboard"] = r.leaderboard;
    return j;
}
}  // namespace

// Inactive objects are dumped too. "active" comes from activeSelf(), not from the
// activeInHierarchy() that drawing tests.
Json dumpObject(const Object& o, const Engine& engine) {
    Json j = {{"name", o.name()},
                        {"tag", o.tag()},
                        {"layer", engine.layers().name(o.layer())},
                        {"active", o.activeSelf()},
                        {"position", vec(o.position())},
                        {"localScale", vec(o.localScale())},
                        {"rotation", o.rotation()}};
    if (Body* b = o.body()) j["body"] = {{"velocity", vec(b->velocity())}};
    if (Sprite* s = o.sprite())
        j["sprite"] = {{"visible", s->visible}, {"tint", {s->tint.r, s->tint.g, s->tint.b}}, {"flipX", s->flipX}};
    if (AudioSource* a = o.audio())
        j["audio"] = {{"playing", a->isPlaying()}, {"paused", a->paused()}, {"muted", a->muted()},
                      {"enabled", a->enabled()}, {"plays", a->plays()}, {"spatial", a->spatial},
                      {"effectiveVolume", a->effectiveVolume()}};
    if (TextLabel* t = o.text()) {
        j["text"] = {{"text", t->text}, {"enabled", t->enabled}};
        // What the player reads, when the language chosen words it otherwise.
        if (std::string shown = engine.shownWords(t->text); shown != t->text) j["text"]["shown"] = shown;
    }
    if (o.ui() && o.ui()->touchOnly) j["touchOnly"] = true;
    if (Animator* an = o.animator()) {
        Json params = Json::object();
        for (auto& [name, value] : an->parameters()) params[name] = value;
        j["animator"] = std::move(params);
    }
    if (!o.behaviours().empty()) j["behaviours"] = behaviours(o);
    // Written even when empty, unlike the component keys above, so a reader can walk the tree
    // without testing for it.
    Json children = Json::array();
    for (size_t i = 0; i < o.childCount(); ++i) children.push_back(dumpObject(*o.childAt(i), engine));
    j["children"] = std::move(children);
    return j;
}

Json dumpState(Engine& engine) {
    Json out;
    out["frame"] = engine.time().frame();
    out["scene"] = engine.currentSceneName();
    out["buildIndex"] = engine.currentBuildIndex();
    out["timeScale"] = engine.time().timeScale();
    // Made an object first, so the key is there as {} when no setting was touched.
    out["settings"] = Json::object();
    for (auto& [key, value] : engine.settings().touched()) out["settings"][key] = value;
    Json scenes = Json::array();
    for (auto& load : engine.sceneLoads())
        scenes.push_back({{"frame", load.frame}, {"name", load.name}, {"buildIndex", load.buildIndex}});
    out["scenes"] = std::move(scenes);
    Json services = Json::array();
    for (auto& r : engine.services().requests()) services.push_back(request(r));
    out["services"] = std::move(services);
    // The title and lines are as the service gives them, not put through shownWords as they are
    // for drawing. The key is absent while no screen is open.
    if (auto screen = engine.services().screen()) out["servicesScreen"] = {{"title", screen->title}, {"lines", screen->lines}, {"hint", engine.servicesCloseHint(*screen)}};
    out["openedUrls"] = engine.openedUrls();
    Object* focused = engine.ui().focus();
    // Json() is null: the key stays when nothing has the focus, and "view" below does the same
    // without a camera view.
    out["focus"] = focused ? Json(pathOf(*focused)) : Json();
    out["touchControls"] = engine.input().touchControlsShown();
    // The view holds half sizes, so a half height of 5 is written as 10.
    if (std::optional<Engine::View> view = engine.cameraView())
        out["view"] = {{"center", {view->center.x, view->center.y}}, {"size", {2 * view->halfSize.x, 2 * view->halfSize.y}}};
    else
        out["view"] = Json();
    Json objects = Json::array();
    if (Scene* s = engine.currentScene())
        for (size_t i = 0; i < s->rootCount(); ++i) objects.push_back(dumpObject(*s->rootAt(i), engine));
    // These roots follow the current scene's in the same array, with nothing to mark where they
    // begin.
    Scene& p = engine.persistentScene();
    for (size_t i = 0; i < p.rootCount(); ++i) objects.push_back(dumpObject(*p.rootAt(i), engine));
    out["objects"] = std::move(objects);
    return out;
}

// Climbs to the root first and adds the names on the way back. Siblings of the same name share a
// path, so it is no unique key.
std::string pathOf(const Object& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

}  // namespace vz
