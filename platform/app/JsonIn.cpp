/*
 * Reads typed values out of parsed JSON and turns a wrong type, shape or range into a ContentError
 * naming the file and the place. A keyed getter returns its fallback when the key is absent;
 * otherwise it steps down with at, which lengthens the path, and fails on that child so the
 * message points at the value itself. Floats, alone or in vectors and color lists, pass through
 * finiteFloat.
 */
#include "platform/app/JsonIn.h"

#include "platform/core/ContentPath.h"

#include <cmath>
#include <limits>

#include "platform/app/ContentLibrary.h"
#include "platform/core/MessageText.h"
#include "platform/core/Reflection.h"

namespace vz {

JsonIn JsonIn::at(std::string_view key) const {
    if (!has(key)) fail("missing \"" + shownText(key) + "\"");
    return JsonIn((*value_)[std::string(key)], file_, path_ + "/" + shownText(key));
}

// The index must be in range, as nothing is checked here: vec2, vec3 and color test the list's
// size first. Element 1 of "/pos" gets the path "/pos/1".
JsonIn JsonIn::at(size_t index) const { return JsonIn((*value_)[index], file_, path_ + "/" + std::to_string(index)); }

void JsonIn::fail(std::string_view message) const {
    throw ContentError(contentMessage(file_, path_.empty() ? "/" : path_, message));
}

void JsonIn::requireObject() const {
    if (!value_->is_object()) fail("expected an object, got " + shownJson(*value_));
}

void JsonIn::requireArray() const {
    if (!value_->is_array()) fail("expected a list, got " + shownJson(*value_));
}

void JsonIn::allowOnly(std::initializer_list<std::string_view> keys) const {
    requireObject();
    for (auto& [key, v] : value_->items()) {
        bool known = false;
        for (auto k : keys) known = known || k == key;
        if (!known) at(key).fail("unknown key \"" + shownText(key) + "\"");
    }
}

float JsonIn::number(std::string_view key, float fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    return v.finiteFloat();
}

int JsonIn::integer(std::string_view key, int fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    // The test is on how the number is written, so 3.0 is refused although it is whole.
    if (!j.is_number_integer()) v.fail("expected a whole number, got " + shownJson(j));
    // Unsigned values above the signed range would read back negative.
    if ((j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) ||
        (!j.is_number_unsigned() && (j.get<int64_t>() < std::numeric_limits<int>::min() ||
                                     j.get<int64_t>() > std::numeric_limits<int>::max())))
        v.fail("whole number " + shownJson(j) + " is out of range");
    // Narrowing loses nothing after the checks above: 2147483647 passes, while 2147483648 and
    // -2147483649 have already failed.
    return j.get<int>();
}

float JsonIn::finiteFloat() const {
    if (!value_->is_number()) fail("expected a number, got " + shownJson(*value_));
    // No position, size, speed or angle in a level comes near this; beyond it, converting
    // to a float (1e39) or to radians (3e38 degrees) stops being finite and physics aborts.
    constexpr double kLimit = 1e6;
    double wide = value_->get<double>();
    // Compared as a double, before narrowing could overflow. The negated form also refuses NaN,
    // which compares false with everything; the limits themselves pass.
    if (!(std::fabs(wide) <= kLimit)) fail("number " + shownJson(*value_) + " is outside -1000000 to 1000000");
    return static_cast<float>(wide);
}

bool JsonIn::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_boolean()) v.fail("expected true or false, got " + shownJson(v.value()));
    return v.value().get<bool>();
}

std::string JsonIn::text(std::string_view key, std::string fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_string()) v.fail("expected a string, got " + shownJson(v.value()));
    return v.value().get<std::string>();
}

std::string JsonIn::contentPath(std::string_view key, std::string fallback) const {
    std::string path = text(key, std::move(fallback));
    if (std::string problem = contentPathProblem(path); !problem.empty()) at(key).fail(problem);
    return path;
}

Vec2 JsonIn::vec2(std::string_view key, Vec2 fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        v.fail("expected [x, y], got " + shownJson(j));
    return {v.at(0).finiteFloat(), v.at(1).finiteFloat()};
}

Vec3 JsonIn::vec3(std::string_view key, Vec3 fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    // Testing ok first keeps the loop from indexing a value that is not a list, and ends it at the
    // first element that is not a number.
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) v.fail("expected [x, y] or [x, y, z], got " + shownJson(j));
    // With two numbers z is 0, not the fallback's z: the fallback is used whole or not at all.
    return {v.at(0).finiteFloat(), v.at(1).finiteFloat(), j.size() == 3 ? v.at(2).finiteFloat() : 0.0f};
}

static bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    auto channel = [&](size_t at, float& c) {
        try {
            size_t used = 0;
            int v = std::stoi(s.substr(at, 2), &used, 16);
            c = v / 255.0f;
            // Both characters must be consumed: "1g" stops after one, so it is refused rather than
            // read as 1.
            return used == 2;
        } catch (...) {
            // stoi throws on a pair without digits, such as "zz"; answering false lets color
            // report it with its path.
            return false;
        }
    };
    out.a = 1;
    // Seven characters leave alpha at 1: "#ff8000" gives 1, 128/255 (about 0.5), 0 and 1. A
    // failure may leave out partly filled, so use it only on true.
    return channel(1, out.r) && channel(3, out.g) && channel(5, out.b) && (s.size() == 7 || channel(7, out.a));
}

Color JsonIn::color(std::string_view key, Color fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    Color c;
    // A string that does not parse falls through to the list test, fails it, and gets the same
    // message as other wrong shapes.
    if (j.is_string() && parseHexColor(j.get<std::string>(), c)) return c;
    bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) v.fail("expected [r, g, b], [r, g, b, a] or \"#rrggbb\", got " + shownJson(j));
    // List channels are taken unscaled, so 1 here equals ff in the hex form.
    return {v.at(0).finiteFloat(), v.at(1).finiteFloat(), v.at(2).finiteFloat(), j.size() == 4 ? v.at(3).finiteFloat() : 1.0f};
}

}  // namespace vz
