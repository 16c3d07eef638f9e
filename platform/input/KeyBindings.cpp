/*
 * Answers which keys play an action from two sources: the player's own key per action in keys_,
 * and a fixed table that no binding alters. A default's second key counts only while it is absent
 * from keys_, so bind switches it off or on merely by changing keys_. The numbers for storing come
 * from a key's place in kBindable, which also decides what bind accepts.
 */
#include "platform/input/KeyBindings.h"

#include <algorithm>
#include <iterator>

namespace vz {

namespace {

// In storing order: a key's number is its place here plus one, so keys are only ever added
// at the end.
constexpr Key kBindable[] = {
    Key::Left, Key::Right, Key::Up, Key::Down, Key::A, Key::D, Key::W, Key::Space, Key::F, Key::LeftCtrl,
    Key::R, Key::P, Key::B, Key::C, Key::E, Key::G, Key::H, Key::I, Key::J, Key::K, Key::L, Key::M,
    Key::N, Key::O, Key::Q, Key::S, Key::T, Key::U, Key::V, Key::X, Key::Y, Key::Z, Key::Num0,
    Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5, Key::Num6, Key::Num7, Key::Num8, Key::Num9,
    Key::LeftShift, Key::RightShift, Key::RightCtrl, Key::Tab,
};

// Empty slots are filled with Count by hand because a slot left out would become zero, which is
// Key::Left.
struct Fixed {
    Key secondKeys[2];  ///< the defaults' second keys (Count: none)
    Key always[3];      ///< keys no rebinding changes
};

// By action: left, right, jump, attack, pause.
constexpr Fixed kFixed[] = {
    {{Key::A, Key::Count}, {Key::GamepadLeft, Key::Count, Key::Count}},
    {{Key::D, Key::Count}, {Key::GamepadRight, Key::Count, Key::Count}},
    {{Key::Up, Key::W}, {Key::GamepadSouth, Key::Count, Key::Count}},
    {{Key::Count, Key::Count}, {Key::GamepadWest, Key::Count, Key::Count}},
    {{Key::Count, Key::Count}, {Key::GamepadStart, Key::Escape, Key::Back}},
};

}  // namespace

bool KeyBindings::acts(Action action, Key key) const {
    // Count marks empty slots in the table, so without this test it would match there and seem to
    // play the action. Action::Count would index past both arrays.
    if (action == Action::Count || key == Key::Count) return false;
    if (keys_[index(action)] == key) return true;
    const Fixed& fixed = kFixed[index(action)];
    if (std::find(std::begin(fixed.always), std::end(fixed.always), key) != std::end(fixed.always)) return true;
    bool second = std::find(std::begin(fixed.secondKeys), std::end(fixed.secondKeys), key) != std::end(fixed.secondKeys);
    return second && std::find(keys_.begin(), keys_.end(), key) == keys_.end();
}

std::vector<Key> KeyBindings::secondKeys(Action action) const {
    std::vector<Key> keys;
    if (action == Action::Count) return keys;
    for (Key key : kFixed[index(action)].secondKeys)
        if (key != Key::Count && std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys.push_back(key);
    return keys;
}

std::array<Key, 6> KeyBindings::candidates(Action action) const {
    if (action == Action::Count) return {Key::Count, Key::Count, Key::Count, Key::Count, Key::Count, Key::Count};
    const Fixed& fixed = kFixed[index(action)];
    return {keys_[index(action)], fixed.secondKeys[0], fixed.secondKeys[1], fixed.always[0], fixed.always[1], fixed.always[2]};
}

bool KeyBindings::bind(Action action, Key key) {
    if (action == Action::Count || !canBind(key)) return false;
    auto taken = std::find(keys_.begin(), keys_.end(), key);
    // The action that held the new key gets the old one: giving F to jump leaves attack with
    // Space. Binding an action's own key again changes nothing.
    if (taken != keys_.end()) *taken = keys_[index(action)];
    keys_[index(action)] = key;
    return true;
}

int KeyBindings::code(Key key) {
    auto at = std::find(std::begin(kBindable), std::end(kBindable), key);
    // Left gives 1 and Tab, last in the table, gives 46.
    return at == std::end(kBindable) ? 0 : static_cast<int>(at - std::begin(kBindable)) + 1;
}

std::optional<Key> KeyBindings::fromCode(int code) {
    if (code < 1 || code > static_cast<int>(std::size(kBindable))) return std::nullopt;
    return kBindable[code - 1];
}

}  // namespace vz
