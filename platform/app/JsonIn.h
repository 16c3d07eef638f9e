#pragma once
// Reading content JSON with the file and JSON path of every value at hand, so every fault
// becomes one ContentError "file: /path: what is wrong".
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace vz {

class JsonIn {
public:
    JsonIn(const nlohmann::json& value, std::string file, std::string path)
        : value_(&value), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& value() const { return *value_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool has(std::string_view key) const { return value_->is_object() && value_->contains(key); }
    JsonIn at(std::string_view key) const;
    JsonIn at(size_t index) const;
    size_t size() const { return value_->size(); }

    [[noreturn]] void fail(std::string_view message) const;
    /// Fails unless the value is an object.
    void requireObject() const;
    /// Fails unless the value is a list.
    void requireArray() const;
    /// Fails on any key not in the list (catches typos in content).
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    /// This value as a float; fails unless it is a number that a float holds (finite).
    float finiteFloat() const;
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string fallback) const;
    /// A content-relative file name; fails unless it stays inside the content folder.
    std::string contentPath(std::string_view key, std::string fallback) const;
    Vec2 vec2(std::string_view key, Vec2 fallback) const;
    Vec3 vec3(std::string_view key, Vec3 fallback) const;
    /// [r, g, b] or [r, g, b, a] from 0 to 1, or "#rrggbb" / "#rrggbbaa".
    Color color(std::string_view key, Color fallback) const;

private:
    const nlohmann::json* value_;
    std::string file_, path_;
};

}  // namespace vz
