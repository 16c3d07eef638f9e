/*
 * Turns a JSON document into an AnimatorDef and refuses one that breaks its rules. fromJson walks
 * the tree through a Reader, which checks shapes and field names while carrying the path of each
 * value. It then calls check, which judges the finished definition as a whole: parameters, then
 * states, then transitions. Both stages report through Reader::fail, which throws, so the first
 * fault ends the load and no half-read definition is returned.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"

namespace vz {
namespace {

using nlohmann::json;

// An empty path stands for the root, so a top-level key gets no leading dot: field("", "flags")
// gives "flags", while field("states[2]", "fps") gives "states[2].fps".
std::string field(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string item(const std::string& path, size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Reads JSON values while keeping the path of each, so every fault names where it is.
class Reader {
public:
    // Keeps a reference to the label, not a copy, so the string must outlive the Reader. The two
    // places that build one pass on their own parameter, which lasts for the whole call.
    explicit Reader(const std::string& where) : where_(where) {}

    // Because this never returns, callers can use a value straight after its check without an else
    // branch. A root fault has an empty path, and the middle part of the message is then left out.
    [[noreturn]] void fail(const std::string& path, const std::string& what) const {
        throw std::runtime_error(where_ + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    // Unknown keys are errors, so a misspelt optional field such as "lop" stops the load instead
    // of quietly leaving the default in place.
    void expectObject(const json& value, const std::string& path, std::initializer_list<std::string_view> known) const {
        if (!value.is_object()) fail(path, "expected an object");
        for (const auto& [key, unused] : value.items()) {
            bool isKnown = false;
            for (std::string_view name : known) isKnown = isKnown || key == name;
            if (!isKnown) fail(field(path, key), "unknown field");
        }
    }

    // The pointer leads into the document, so it is good only while that lives. Null means the key
    // is absent; an explicit JSON null counts as present and then fails the caller's type check.
    const json* optional(const json& object, std::string_view key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }

    const json& required(const json& object, const std::string& path, std::string_view key) const {
        const json* value = optional(object, key);
        if (!value) fail(field(path, key), "missing");
        return *value;
    }

    std::string text(const json& value, const std::string& path) const {
        if (!value.is_string()) fail(path, "expected a string");
        return value.get<std::string>();
    }

    bool boolean(const json& value, const std::string& path) const {
        if (!value.is_boolean()) fail(path, "expected true or false");
        return value.get<bool>();
    }

    // Integers pass as well as decimals. The value is narrowed to float, so checkStates tests the
    // result with isfinite instead of relying on JSON having no infinities.
    float number(const json& value, const std::string& path) const {
        if (!value.is_number()) fail(path, "expected a number");
        return value.get<float>();
    }

    // Each element is checked under its own index: ["a", 3] in "flags" fails at "flags[1]".
    std::vector<std::string> texts(const json& value, const std::string& path) const {
        if (!value.is_array()) fail(path, "expected an array of strings");
        std::vector<std::string> result;
        for (size_t i = 0; i < value.size(); ++i) result.push_back(text(value[i], item(path, i)));
        return result;
    }

    const json& array(const json& value, const std::string& path) const {
        if (!value.is_array()) fail(path, "expected an array");
        return value;
    }

private:
    const std::string& where_;
};

// Fields left out keep the defaults of AnimState. Only types are checked here; ranges and
// duplicate names wait for checkStates, which sees the full list.
AnimState readState(const Reader& reader, const json& value, const std::string& path) {
    reader.expectObject(value, path, {"name", "frames", "fps", "loop"});
    AnimState state;
    state.name = reader.text(reader.required(value, path, "name"), field(path, "name"));
    state.frames = reader.texts(reader.required(value, path, "frames"), field(path, "frames"));
    if (const json* fps = reader.optional(value, "fps")) state.fps = reader.number(*fps, field(path, "fps"));
    if (const json* loop = reader.optional(value, "loop")) state.loop = reader.boolean(*loop, field(path, "loop"));
    return state;
}

AnimTransition readTransition(const Reader& reader, const json& value, const std::string& path) {
    reader.expectObject(value, path, {"from", "to", "when", "atEnd"});
    AnimTransition transition;
    transition.from = reader.text(reader.required(value, path, "from"), field(path, "from"));
    transition.to = reader.text(reader.required(value, path, "to"), field(path, "to"));
    if (const json* when = reader.optional(value, "when")) {
        std::string whenPath = field(path, "when");
        // The keys here are parameter names, not fixed fields, so expectObject cannot list them.
        // Whether each one is declared is settled later by checkTransitions.
        if (!when->is_object()) reader.fail(whenPath, "expected an object of parameter: true|false");
        for (const auto& [param, wanted] : when->items())
            transition.when.push_back({param, reader.boolean(wanted, field(whenPath, param))});
    }
    if (const json* atEnd = reader.optional(value, "atEnd"))
        transition.atEnd = reader.boolean(*atEnd, field(path, "atEnd"));
    return transition;
}

void checkStates(const Reader& reader, const AnimatorDef& def) {
    if (def.states.empty()) reader.fail("states", "no states");
    for (size_t i = 0; i < def.states.size(); ++i) {
        const AnimState& state = def.states[i];
        std::string path = item("states", i);
        // A state called "*" would clash with the "*" that checkTransitions accepts as a source
        // without looking up a state.
        if (state.name.empty() || state.name == "*") reader.fail(field(path, "name"), "'" + state.name + "' is not a usable state name");
        // stateIndex returns the first match, so a repeated name finds the earlier entry. With
        // idle, run, idle, index 2 looks up as 0, and the fault is reported at states[2].name.
        if (def.stateIndex(state.name) != static_cast<int>(i)) reader.fail(field(path, "name"), "duplicate state '" + state.name + "'");
        if (state.frames.empty()) reader.fail(field(path, "frames"), "no frames");
        // NaN would slip past "<= 0", since comparing it gives false; isfinite catches it.
        if (!std::isfinite(state.fps) || state.fps <= 0) reader.fail(field(path, "fps"), "must be a number above 0");
    }
    if (def.stateIndex(def.initial) < 0) reader.fail("initial", "unknown state '" + def.initial + "'");
}

bool isTrigger(const AnimatorDef& def, const std::string& name) {
    return std::find(def.triggers.begin(), def.triggers.end(), name) != def.triggers.end();
}

bool isFlag(const AnimatorDef& def, const std::string& name) {
    return std::find(def.flags.begin(), def.flags.end(), name) != def.flags.end();
}

// Both calls share one seen list, so a name must be unique across flags and triggers together.
// With "jump" in both, the fault is reported in the triggers list.
void checkParameters(const Reader& reader, const AnimatorDef& def) {
    std::vector<std::string> seen;
    auto check = [&](const std::vector<std::string>& names, const std::string& listPath) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i].empty()) reader.fail(item(listPath, i), "empty parameter name");
            if (std::find(seen.begin(), seen.end(), names[i]) != seen.end())
                reader.fail(item(listPath, i), "duplicate parameter '" + names[i] + "'");
            seen.push_back(names[i]);
        }
    };
    check(def.flags, "flags");
    check(def.triggers, "triggers");
}

void checkTransitions(const Reader& reader, const AnimatorDef& def) {
    for (size_t i = 0; i < def.transitions.size(); ++i) {
        const AnimTransition& transition = def.transitions[i];
        std::string path = item("transitions", i);
        int from = def.stateIndex(transition.from);
        if (transition.from != "*" && from < 0) reader.fail(field(path, "from"), "unknown state '" + transition.from + "'");
        if (def.stateIndex(transition.to) < 0) reader.fail(field(path, "to"), "unknown state '" + transition.to + "'");
        // For "*" the index is -1, so this test is skipped and such a transition may use atEnd
        // even when some states loop. The from >= 0 part also guards the array access.
        if (transition.atEnd && from >= 0 && def.states[static_cast<size_t>(from)].loop)
            reader.fail(field(path, "atEnd"), "state '" + transition.from + "' loops, so its clip never ends");
        for (const AnimCondition& condition : transition.when) {
            std::string conditionPath = field(field(path, "when"), condition.param);
            // A trigger may only be waited for as true, while a flag may be wanted either way.
            if (isTrigger(def, condition.param) && !condition.value)
                reader.fail(conditionPath, "a trigger condition can only be true");
            if (!isTrigger(def, condition.param) && !isFlag(def, condition.param))
                reader.fail(conditionPath, "unknown parameter '" + condition.param + "'");
        }
    }
}

}  // namespace

// States are checked before transitions, so names are known to be unique and usable by the time
// transitions look them up.
void AnimatorDef::check(const std::string& where) const {
    Reader reader(where);
    checkParameters(reader, *this);
    checkStates(reader, *this);
    checkTransitions(reader, *this);
}

int AnimatorDef::stateIndex(const std::string& name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorDef AnimatorDef::fromJson(const json& root, const std::string& where) {
    Reader reader(where);
    reader.expectObject(root, "", {"flags", "triggers", "initial", "states", "transitions"});
    AnimatorDef def;
    if (const json* flags = reader.optional(root, "flags")) def.flags = reader.texts(*flags, "flags");
    if (const json* triggers = reader.optional(root, "triggers")) def.triggers = reader.texts(*triggers, "triggers");
    const json& states = reader.array(reader.required(root, "", "states"), "states");
    for (size_t i = 0; i < states.size(); ++i) def.states.push_back(readState(reader, states[i], item("states", i)));
    // This must follow the states, because the first of them is the default start. An empty states
    // array leaves initial empty, and check then fails with "no states".
    if (const json* initial = reader.optional(root, "initial"))
        def.initial = reader.text(*initial, "initial");
    else if (!def.states.empty())
        def.initial = def.states.front().name;
    if (const json* transitions = reader.optional(root, "transitions")) {
        reader.array(*transitions, "transitions");
        for (size_t i = 0; i < transitions->size(); ++i)
            def.transitions.push_back(readTransition(reader, (*transitions)[i], item("transitions", i)));
    }
    def.check(where);
    return def;
}

}  // namespace vz
