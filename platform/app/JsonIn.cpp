#include "platform/app/JsonIn.h"

#include "platform/app/ContentLibrary.h"
#include "platform/core/Reflection.h"

namespace vz {

JsonIn JsonIn::at(std::string_view key) const {
    if (!has(key)) fail("missing \"" + std::string(key) + "\"");
    return JsonIn((*value_)[std::string(key)], file_, path_ + "/" + std::string(key));
}

JsonIn JsonIn::at(size_t index) const { return JsonIn((*value_)[index], file_, path_ + "/" + std::to_string(index)); }

void JsonIn::fail(std::string_view message) const {
    throw ContentError(contentMessage(file_, path_.empty() ? "/" : path_, message));
}

void JsonIn::requireObject() const {
    if (!value_->is_object()) fail("expected an object, got " + value_->dump());
}

void JsonIn::requireArray() const {
    if (!value_->is_array()) fail("expected a list, got " + value_->dump());
}

void JsonIn::allowOnly(std::initializer_list<std::string_view> keys) const {
    requireObject();
    for (auto& [key, v] : value_->items()) {
        bool known = false;
        for (auto k : keys) known = known || k == key;
        if (!known) at(key).fail("unknown key \"" + key + "\"");
    }
}

float JsonIn::number(std::string_view key, float fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_number()) v.fail("expected a number, got " + v.value().dump());
    return v.value().get<float>();
}

int JsonIn::integer(std::string_view key, int fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_number_integer()) v.fail("expected a whole number, got " + v.value().dump());
    return v.value().get<int>();
}

bool JsonIn::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_boolean()) v.fail("expected true or false, got " + v.value().dump());
    return v.value().get<bool>();
}

std::string JsonIn::text(std::string_view key, std::string fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    if (!v.value().is_string()) v.fail("expected a string, got " + v.value().dump());
    return v.value().get<std::string>();
}

Vec2 JsonIn::vec2(std::string_view key, Vec2 fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        v.fail("expected [x, y], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>()};
}

Vec3 JsonIn::vec3(std::string_view key, Vec3 fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    bool ok = j.is_array() && (j.size() == 2 || j.size() == 3);
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) v.fail("expected [x, y] or [x, y, z], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

static bool parseHexColor(const std::string& s, Color& out) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    auto channel = [&](size_t at, float& c) {
        try {
            size_t used = 0;
            int v = std::stoi(s.substr(at, 2), &used, 16);
            c = v / 255.0f;
            return used == 2;
        } catch (...) {
            return false;
        }
    };
    out.a = 1;
    return channel(1, out.r) && channel(3, out.g) && channel(5, out.b) && (s.size() == 7 || channel(7, out.a));
}

Color JsonIn::color(std::string_view key, Color fallback) const {
    if (!has(key)) return fallback;
    JsonIn v = at(key);
    auto& j = v.value();
    Color c;
    if (j.is_string() && parseHexColor(j.get<std::string>(), c)) return c;
    bool ok = j.is_array() && (j.size() == 3 || j.size() == 4);
    for (size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
    if (!ok) v.fail("expected [r, g, b], [r, g, b, a] or \"#rrggbb\", got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
}

}  // namespace vz
