/*
 * Turns one frame of input into button actions and focus changes. An open services screen takes
 * the frame first; otherwise fingers are handled before keys, so a button pressed by a finger is
 * already the focus when the keys are read. Both paths rest on press maps built afresh from the
 * indexed UI objects, so hit tests follow the current layout. Between frames the layer keeps the
 * focus and its history as Life handles, while finger ids are kept on the buttons. Actions may
 * destroy objects, so a Life's object is checked again before a button is used after its actions
 * ran.
 */
#include "platform/app/UiLayer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "platform/app/Engine.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Components.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

namespace vz {

namespace {

constexpr Key kPressKeys[] = {Key::Return, Key::Space, Key::GamepadSouth};
constexpr Key kBackKeys[] = {Key::Escape, Key::Back, Key::GamepadEast};

struct Direction {
    Vec2 toward;
    Key keys[2];
};
constexpr Direction kDirections[] = {
    {{0, -1}, {Key::Up, Key::GamepadUp}},
    {{0, 1}, {Key::Down, Key::GamepadDown}},
    {{-1, 0}, {Key::Left, Key::GamepadLeft}},
    {{1, 0}, {Key::Right, Key::GamepadRight}},
};

// Edges count as inside, so a point on a shared border lies in both rectangles and the search
// order decides between them.
bool inside(const std::pair<Vec2, Vec2>& rect, Vec2 p) {
    auto [topLeft, size] = rect;
    return p.x >= topLeft.x && p.x <= topLeft.x + size.x && p.y >= topLeft.y && p.y <= topLeft.y + size.y;
}

Vec2 centreOf(const std::pair<Vec2, Vec2>& rect) {
    return {rect.first.x + rect.second.x / 2, rect.first.y + rect.second.y / 2};
}

// Null in gives null out, so the result of a hit test can be passed straight in.
Object* nearestButton(Object* o) {
    while (o && !o->button()) o = o->parent();
    return o;
}

void callActions(const std::vector<ButtonAction>& actions) {
    // An action may change or destroy the button that owns this list, so the loop runs on a copy.
    auto copy = actions;
    for (auto& a : copy) {
        Behaviour* target = a.target.get();
        if (!target) continue;
        if (const OperationInfo* op = target->typeInfo().operation(a.operation)) op->call(*target);
    }
}

/// A button pressed by a key: press, release and click, as a tap would.
void clickByKey(Object& o) {
    // Taken before the first action: once the object is gone, `o` must not be touched, and only
    // the Life can tell.
    Life life = o.life();
    callActions(o.button()->onPress);
    if (life->object) callActions(o.button()->onRelease);
    // If onPress or onRelease hid the button, for example by closing its panel, there is no click.
    if (life->object && o.activeInHierarchy()) callActions(o.button()->onClick);
}

/// True (and taken back from the frame) when one of the keys went down this frame.
bool takePress(Input& input, std::initializer_list<Key> keys) {
    // Goes through the whole list instead of stopping at the first hit, so Return and Space going
    // down together are both taken back.
    bool any = false;
    for (Key k : keys)
        if (input.keyDown(k)) {
            input.consume(k);
            any = true;
        }
    return any;
}

// Only looks. The caller consumes the keys later, once it knows that something used them.
template <size_t N>
bool anyDown(const Input& input, const Key (&keys)[N]) {
    return std::any_of(std::begin(keys), std::end(keys), [&](Key k) { return input.keyDown(k); });
}

template <size_t N>
void consumeAll(Input& input, const Key (&keys)[N]) {
    for (Key k : keys) input.consume(k);
}

/// Every loaded object with a UI rectangle, in tree order.
template <class F>
void forEachUi(const Engine& engine, F&& f) {
    engine.forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.ui) f(*o);
    });
}

}  // namespace

bool UiLayer::shown(const Object& o) const {
    if (engine_.input().touchControlsShown()) return true;
    // Starts at the object itself and climbs, so one touch-only ancestor is enough to hide
    // everything below it.
    for (const Object* a = &o; a; a = a->parent())
        if (a->ui() && a->ui()->touchOnly) return false;
    return true;
}

// A snapshot of raw pointers and rectangles: build a new one after running actions, which may
// destroy or move elements.
UiLayer::PressMap UiLayer::pressMap(bool countHiddenThumbs) const {
    PressMap map;
    forEachUi(engine_, [&](Object& o) {
        if (!o.activeInHierarchy()) return;
        // A button takes presses even without a visible sprite; the see-through mark matters only
        // for elements that are not buttons.
        bool takesPresses = o.button() || (o.sprite() && o.sprite()->visible && !o.ui()->seeThrough);
        if (!takesPresses || (!countHiddenThumbs && !shown(o))) return;
        map.takers.emplace_back(&o, engine_.uiRect(o));
    });
    return map;
}

Object* UiLayer::PressMap::elementAt(Vec2 p) const {
    // Drawn later, so on top.
    for (auto it = takers.rbegin(); it != takers.rend(); ++it)
        if (inside(it->second, p)) return it->first;
    return nullptr;
}

Object* UiLayer::elementAt(Vec2 p, bool countHiddenThumbs) const { return pressMap(countHiddenThumbs).elementAt(p); }

Object* UiLayer::buttonAt(Vec2 p, bool countHiddenThumbs) const {
    return nearestButton(elementAt(p, countHiddenThumbs));
}

// Tests the centre alone: a button at (10, 20) sized 100 by 40 is probed at (60, 40). Its own icon
// lying there still leads back to it, while another panel's background does not.
bool UiLayer::reachable(Object& button, const PressMap& map) const {
    return nearestButton(map.elementAt(centreOf(engine_.uiRect(button)))) == &button;
}

// ---------------------------------------------------------------- fingers and the mouse

void UiLayer::pressWithFingers(Input& input) {
    for (const FingerEvent& e : input.fingerEvents()) {
        Vec2 p{e.finger.x, e.finger.y};
        if (e.kind == FingerEvent::Kind::Down) {
            Object* hit = buttonAt(p);
            if (!hit || !hit->button()->interactable) continue;
            // The button remembers the finger, so the lift finds it wherever the finger has moved
            // to. A button that is not interactable stops the press but never holds the finger.
            hit->button()->fingers.push_back(e.finger.id);
            // Done before the actions, which may destroy the button.
            if (hit->button()->focusable && !hit->button()->onClick.empty()) setFocus(*hit);
            callActions(hit->button()->onPress);
            continue;
        }
        // Any event other than Down counts as a lift. The holders are collected first and called
        // afterwards, so that no action changes the objects in the middle of the walk.
        std::vector<std::pair<Life, Object*>> holders;
        engine_.visitLoaded([&](Object& o) {
            if (o.button() && std::count(o.button()->fingers.begin(), o.button()->fingers.end(), e.finger.id))
                holders.emplace_back(o.life(), &o);
        });
        for (auto& [life, o] : holders) {
            if (!life->object) continue;
            // Removed before onRelease runs, so the actions see the button as no longer held by
            // this finger.
            std::erase(o->button()->fingers, e.finger.id);
            callActions(o->button()->onRelease);
            // A click needs the finger to lift where a press would reach the same button.
            if (life->object && o->ui() && o->activeInHierarchy() && buttonAt(p) == o) callActions(o->button()->onClick);
        }
    }
}

// ---------------------------------------------------------------- focus

std::vector<Object*> UiLayer::focusSet() const {
    std::vector<Object*> candidates;
    // Asked every frame: only the buttons are looked at, not every text and picture of the HUD.
    engine_.forEachIndex([&](const SceneIndex& index) {
        for (Object* o : index.buttons) {
            const Button* b = o->button();
            if (!b->focusable || !b->interactable || b->onClick.empty() || !o->activeInHierarchy()) continue;
            if (shown(*o)) candidates.push_back(o);
        }
    });
    if (candidates.empty()) return candidates;
    // Built once for all candidates, and not at all when there are none.
    PressMap map = pressMap(false);
    // Keeps the order of the rest, which focus() relies on when it falls back to the first.
    std::erase_if(candidates, [&](Object* o) { return !reachable(*o, map); });
    return candidates;
}

void UiLayer::remember(const Life& life) {
    // Dropping the older entry first keeps each button in the history once, at its latest place;
    // dead ones go at the same time.
    std::erase_if(history_, [&](const Life& l) { return l == life || !l->object; });
    history_.push_back(life);
    constexpr size_t kKept = 32;
    if (history_.size() > kKept) history_.erase(history_.begin());
}

void UiLayer::setFocus(Object& button) {
    if (focus_ && focus_->object && focus_->object != &button) remember(focus_);
    focus_ = button.life();
}

Object* UiLayer::focus() {
    std::vector<Object*> set = focusSet();
    auto inSet = [&](const Life& l) { return l && l->object && std::count(set.begin(), set.end(), l->object); };
    if (inSet(focus_)) return focus_->object;
    // Remembered before the reset, so the focus can come back here when the panel that covered the
    // button closes.
    if (focus_ && focus_->object) remember(focus_);
    focus_.reset();
    // A question opens on its safe answer every time, not where the player left it last time.
    for (Object* o : set)
        if (o->button()->focusOnOpen) {
            focus_ = o->life();
            return o;
        }
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (inSet(*it)) {
            focus_ = *it;
            // A reverse iterator's base() is one element further on. With three entries and `it`
            // on the newest, it.base() is end(), while next(it).base() is that newest entry.
            history_.erase(std::next(it).base());
            return focus_->object;
        }
    if (set.empty()) return nullptr;
    focus_ = set.front()->life();
    return set.front();
}

Object* UiLayer::neighbour(const Object& from, Vec2 direction, const std::vector<Object*>& set) const {
    // Buttons within 45 degrees of the direction come first, then any ahead; among them,
    // straight ahead beats a nearer button off to the side.
    Vec2 start = centreOf(engine_.uiRect(from));
    Object* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Object* o : set) {
        if (o == &from) continue;
        Vec2 c = centreOf(engine_.uiRect(*o));
        Vec2 d{c.x - start.x, c.y - start.y};
        float along = d.x * direction.x + d.y * direction.y;
        if (along <= 0) continue;
        float across = std::abs(d.x * direction.y - d.y * direction.x);
        constexpr float kOutsideTheCone = 1e6f;
        // Lower is better. Going right from (100, 100), a button at (150, 100) scores 50 and one
        // at (130, 120) scores 30 + 2 * 20 = 70, so the first wins although it is farther away.
        // The large penalty puts a button outside the cone behind those inside it.
        float score = along + 2 * across + (across > along ? kOutsideTheCone : 0);
        if (score < bestScore) {
            bestScore = score;
            best = o;
        }
    }
    return best;
}

// ---------------------------------------------------------------- keys and the gamepad

bool UiLayer::clickShortcut(const char* command) {
    Object* target = nullptr;
    PressMap map = pressMap(true);
    forEachUi(engine_, [&](Object& o) {
        Button* b = o.button();
        if (!b || !b->interactable || !o.activeInHierarchy()) return;
        // Later matches overwrite earlier ones, so the last in drawing order, the topmost, is
        // clicked.
        if (std::count(b->shortcuts.begin(), b->shortcuts.end(), command) && reachable(o, map)) target = &o;
    });
    if (!target) return false;
    clickByKey(*target);
    return true;
}

void UiLayer::useKeys(Input& input) {
    // With no button to focus, the arrows and press keys are not consumed here and stay in the
    // frame.
    if (Object* focused = focus()) {
        std::vector<Object*> set;
        for (const Direction& d : kDirections) {
            bool pushed = takePress(input, {d.keys[0], d.keys[1]});
            // Asked separately from the keys, so a key and a stick push in one frame make a single
            // step and both are consumed.
            if (input.stickPushed(d.keys[1])) {
                input.consumeStickPush(d.keys[1]);
                pushed = true;
            }
            if (!pushed) continue;
            // Fetched on the first push only; moving the focus does not change the set. Two
            // directions in one frame make two steps, the second from the new button.
            if (set.empty()) set = focusSet();
            if (Object* next = neighbour(*focused, d.toward, set)) focused = next;
        }
        setFocus(*focused);
        if (takePress(input, {kPressKeys[0], kPressKeys[1], kPressKeys[2]})) {
            clickByKey(*focused);
            return;  // the press may have opened or closed a panel; the rest waits for the next frame
        }
    }
    // The keys are consumed only if a "back" button was clicked; otherwise they remain for the
    // pause check below.
    if (anyDown(input, kBackKeys) && clickShortcut("back")) {
        consumeAll(input, kBackKeys);
        // Escape and Back also raise Pause, which would otherwise still be seen after the key was
        // used.
        input.consumeAction(Action::Pause);
        return;
    }
    // Pause: Escape, Back and the Start button always; P unless the player chose another key.
    if (input.actionDown(Action::Pause) && clickShortcut("pause")) input.consumeAction(Action::Pause);
}

void UiLayer::dispatch(Input& input) {
    Services* services = engine_.servicesIfAny();
    if (services && services->screen()) {
        // An open services screen takes the touch or the key and closes.
        bool close = std::any_of(input.fingerEvents().begin(), input.fingerEvents().end(),
                                 [](const FingerEvent& e) { return e.kind == FingerEvent::Kind::Down; });
        if (anyDown(input, kBackKeys) || anyDown(input, kPressKeys)) close = true;
        // Consumed before the screen closes, so the key that closes it does nothing else this
        // frame.
        consumeAll(input, kBackKeys);
        consumeAll(input, kPressKeys);
        if (close) services->closeScreen();
        return;
    }
    pressWithFingers(input);
    if (!input.keyQuestion()) useKeys(input);
}

}  // namespace vz
