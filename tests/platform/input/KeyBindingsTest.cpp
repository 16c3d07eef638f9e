/*
 * Checks how keys map to actions: which action a key plays after rebinding, which numbers stand
 * for keys in storage, and how Input answers once bindings change. The first test applies lists of
 * bindings to a fresh KeyBindings and asks actionOf about single keys, then about every key, so
 * that no key ends up with two actions. The last test drives Input with key changes, updates and
 * frame starts, whose order decides what counts as newly pressed.
 */
#include "platform/input/KeyBindings.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"

using namespace vz;

namespace {

// An action missing from this list is invisible to actionOf, so a key shared with it would go
// unnoticed.
constexpr Action kActions[] = {Action::Left, Action::Right, Action::Jump, Action::Attack, Action::Pause};

// The action a key plays, or Count; a key that plays two actions fails the test.
Action actionOf(const KeyBindings& b, Key key) {
    // Count doubles as "no action". The loop goes on after a match instead of returning, because
    // only a second match can reveal a key that plays two actions.
    Action found = Action::Count;
    for (Action a : kActions)
        if (b.acts(a, key)) {
            EXPECT_EQ(found, Action::Count) << "key " << keyName(key) << " plays two actions";
            found = a;
        }
    return found;
}

struct Binding {
    Action action;
    Key key;
};

}  // namespace

TEST(KeyBindings, EachKeyPlaysOneActionAfterEveryRebinding) {
    // The binds are applied in order to one set of bindings, and `plays` is checked only after the
    // last of them.
    struct Case {
        const char* what;
        std::vector<Binding> binds;
        std::vector<std::pair<Key, Action>> plays;  // Count: plays nothing
    };
    // In the chain of swaps, Jump takes F and Attack gets Space; Attack takes the left arrow and
    // Left gets Space; Left takes P and Pause ends with Space. Taking A, a second key of Left,
    // swaps nothing: Left keeps its arrow and Attack's old F goes idle.
    const Case cases[] = {
        {"the defaults", {},
         {{Key::Left, Action::Left}, {Key::A, Action::Left}, {Key::GamepadLeft, Action::Left},
          {Key::Right, Action::Right}, {Key::D, Action::Right}, {Key::Space, Action::Jump}, {Key::Up, Action::Jump},
          {Key::W, Action::Jump}, {Key::GamepadSouth, Action::Jump}, {Key::F, Action::Attack},
          {Key::GamepadWest, Action::Attack}, {Key::P, Action::Pause}, {Key::Escape, Action::Pause},
          {Key::Back, Action::Pause}, {Key::GamepadStart, Action::Pause}, {Key::J, Action::Count},
          {Key::Down, Action::Count}, {Key::Return, Action::Count}}},
        {"a free key: the old one plays nothing", {{Action::Jump, Key::J}},
         {{Key::J, Action::Jump}, {Key::Space, Action::Count}, {Key::W, Action::Jump}, {Key::GamepadSouth, Action::Jump}}},
        {"a taken key swaps", {{Action::Jump, Key::F}},
         {{Key::F, Action::Jump}, {Key::Space, Action::Attack}, {Key::GamepadWest, Action::Attack}}},
        {"a second key taken leaves its action", {{Action::Attack, Key::A}},
         {{Key::A, Action::Attack}, {Key::Left, Action::Left}, {Key::F, Action::Count}}},
        {"left and right crossed", {{Action::Left, Key::Right}},
         {{Key::Right, Action::Left}, {Key::Left, Action::Right}, {Key::A, Action::Left}, {Key::D, Action::Right}}},
        {"pause moved: Escape and Start stay", {{Action::Pause, Key::Q}},
         {{Key::Q, Action::Pause}, {Key::P, Action::Count}, {Key::Escape, Action::Pause}, {Key::GamepadStart, Action::Pause}}},
        {"fixed keys refused", {{Action::Jump, Key::Escape}, {Action::Attack, Key::Return}, {Action::Left, Key::GamepadSouth},
                                {Action::Pause, Key::Back}},
         {{Key::Space, Action::Jump}, {Key::F, Action::Attack}, {Key::Left, Action::Left}, {Key::Escape, Action::Pause},
          {Key::Return, Action::Count}, {Key::GamepadSouth, Action::Jump}}},
        {"a chain of swaps", {{Action::Jump, Key::F}, {Action::Attack, Key::Left}, {Action::Left, Key::P}},
         {{Key::F, Action::Jump}, {Key::Left, Action::Attack}, {Key::P, Action::Left}, {Key::Space, Action::Pause}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeyBindings b;
        for (const Binding& bind : c.binds) {
            bool fixed = !KeyBindings::canBind(bind.key);
            // bind must report a refusal exactly for the keys canBind rules out, and the checks on
            // `plays` then show that a refused call changed nothing.
            EXPECT_EQ(b.bind(bind.action, bind.key), !fixed);
        }
        for (auto [key, action] : c.plays)
            EXPECT_EQ(static_cast<int>(actionOf(b, key)), static_cast<int>(action)) << keyName(key);
        // The returned action is dropped on purpose; the expectation inside actionOf does the
        // checking, here for every key and not just those listed.
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) actionOf(b, static_cast<Key>(k));
        b.reset();
        EXPECT_TRUE(b.isDefault());
        EXPECT_EQ(b.key(Action::Jump), Key::Space);
    }
}

// Stored numbers name the same key in every version, and nothing else reads back as a key.
TEST(KeyBindings, StoredNumbersNameTheSameKeys) {
    // These pairs pin the stored numbers themselves. The round trip further down would still pass
    // if two keys exchanged their codes, yet saved bindings would then name other keys.
    for (auto [key, code] : {std::pair{Key::Left, 1}, std::pair{Key::Space, 8}, std::pair{Key::F, 9},
                             std::pair{Key::P, 12}, std::pair{Key::J, 19}, std::pair{Key::Tab, 46}}) {
        EXPECT_EQ(KeyBindings::code(key), code) << keyName(key);
        EXPECT_EQ(KeyBindings::fromCode(code), key);
    }
    // Code 0 means that a key has no stored number, which holds here for keys a player cannot bind
    // and for the Count marker.
    for (Key fixed : {Key::Escape, Key::Return, Key::Back, Key::GamepadSouth, Key::Count})
        EXPECT_EQ(KeyBindings::code(fixed), 0) << keyName(fixed);
    // The bad codes include both neighbours of the valid range: 0 lies just below the first code,
    // 1, and 47 just above Tab's 46.
    for (int bad : {0, -1, 47, 1000}) EXPECT_EQ(KeyBindings::fromCode(bad), std::nullopt) << bad;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        Key key = static_cast<Key>(k);
        // Keys with code 0 are skipped, as they have no number to read back.
        if (int code = KeyBindings::code(key)) {
            EXPECT_EQ(KeyBindings::fromCode(code), key) << keyName(key);
        }
    }
}

// The input's axis, jump button and presses follow the bindings.
TEST(KeyBindings, TheInputPlaysTheBoundKeys) {
    Input input;
    input.bindings().bind(Action::Left, Key::J);
    // Had the arrow still belonged to Left, this would have been a swap and Left would have
    // received Space.
    input.bindings().bind(Action::Jump, Key::Left);  // the arrow was freed by the first
    input.setKey(Key::J, true);
    input.update(1.0f);
    EXPECT_EQ(input.axis("Horizontal"), -1.0f) << "J runs left";
    EXPECT_FALSE(input.button("Jump"));
    input.setKey(Key::J, false);
    // Lets the axis settle after J is released, so the zero read later shows that the arrow does
    // not steer, not that J was never let go.
    input.update(1.0f);
    input.beginFrame();
    input.setKey(Key::Left, true);
    input.update(1.0f);
    EXPECT_EQ(input.axis("Horizontal"), 0.0f) << "the left arrow now jumps";
    EXPECT_TRUE(input.buttonDown("Jump"));
    EXPECT_TRUE(input.actionDown(Action::Jump));
    // Consuming removes only the fresh press, not the hold, so code that asks for buttonDown later
    // in the same frame sees nothing while button stays true.
    input.consumeAction(Action::Jump);
    EXPECT_FALSE(input.buttonDown("Jump")) << "taken back";
    EXPECT_TRUE(input.button("Jump")) << "still held";
    // Starts a new frame so that the arrow's earlier press is no longer fresh and firstKeyDown has
    // only the gamepad key to report. No update is needed before the press shows.
    input.beginFrame();
    input.setKey(Key::GamepadWest, true);
    EXPECT_TRUE(input.actionDown(Action::Attack));
    EXPECT_EQ(input.firstKeyDown(), Key::GamepadWest);
}
