#pragma once
// Which keys act as each action of play. Every action has one key a player can change; the
// defaults are the arrows, Space, F and P, and the second keys of the defaults (A and D beside
// the arrows, Up and W beside Space) act as well for as long as no action has taken them.
// Escape and Android's Back always pause, and the gamepad's buttons keep their places.
#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/input/Key.h"

namespace vz {

enum class Action { Left, Right, Jump, Attack, Pause, Count };

class KeyBindings {
public:
    static constexpr size_t kActions = static_cast<size_t>(Action::Count);

    /// The key the player gave the action, or its default.
    Key key(Action action) const { return keys_[index(action)]; }
    /// Whether pressing the key plays the action: its own key, a second key of the defaults
    /// that no action has taken, a fixed pause key or the action's gamepad button.
    bool acts(Action action, Key key) const;
    /// The second keys of the action's default that still play it (no action has taken
    /// them), in order: Up and W for the jump until one of them is given away.
    std::vector<Key> secondKeys(Action action) const;
    /// Every key that may act as the action (some are Count, meaning none): its own key, the
    /// defaults' second keys and its fixed keys. Whether each does is for `acts` to say.
    std::array<Key, 6> candidates(Action action) const;
    /// Gives the action a key. When another action has that key, the two swap keys, so no key
    /// plays two actions. False, and nothing changes, for a key no action can take.
    bool bind(Action action, Key key);
    /// Every action back to its default key.
    void reset() { keys_ = kDefaults; }
    bool isDefault() const { return keys_ == kDefaults; }

    /// Keyboard keys an action can take: every key but Escape, Return and Back.
    static bool canBind(Key key) { return code(key) != 0; }
    /// A number that names a key an action can take, for storing (1 and up; 0 for any other
    /// key). The numbers never change between versions.
    static int code(Key key);
    /// The key a stored number names, or nullopt.
    static std::optional<Key> fromCode(int code);

private:
    static size_t index(Action action) { return static_cast<size_t>(action); }
    static constexpr std::array<Key, kActions> kDefaults = {Key::Left, Key::Right, Key::Space, Key::F, Key::P};
    std::array<Key, kActions> keys_ = kDefaults;
};

}  // namespace vz
