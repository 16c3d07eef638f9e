#include "platform/app/ContentLibrary.h"

#include <filesystem>

#include "platform/core/Reflection.h"
#include "platform/settings/AtomicFile.h"

namespace vz {

std::string contentMessage(std::string_view file, std::string_view jsonPath, std::string_view message) {
    std::string out(file);
    out += ": ";
    if (!jsonPath.empty()) {
        out += jsonPath;
        out += ": ";
    }
    out += message;
    return out;
}

ContentLibrary::ContentLibrary(std::string root) : root_(std::move(root)) {
    readLayers();
    readBuildOrder();
}

std::string ContentLibrary::path(std::string_view relative) const { return root_ + "/" + std::string(relative); }

nlohmann::json ContentLibrary::parseFile(const std::string& relative) const {
    auto text = readWholeFile(path(relative));
    if (!text) throw ContentError(contentMessage(relative, "", "cannot be read"));
    try {
        return nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann's message ends with the byte offset; keep its words, drop its prefix.
        std::string what = e.what();
        auto colon = what.find("parse error");
        throw ContentError(contentMessage(relative, "", "not valid JSON: " + what.substr(colon == std::string::npos ? 0 : colon)));
    }
}

void ContentLibrary::readLayers() {
    const std::string file = "layers.json";
    nlohmann::json doc = parseFile(file);
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array())
        throw ContentError(contentMessage(file, "/layers", "expected a list of layer names"));
    for (size_t i = 0; i < doc["layers"].size(); ++i) {
        auto& n = doc["layers"][i];
        if (!n.is_string()) throw ContentError(contentMessage(file, "/layers/" + std::to_string(i), "expected a layer name"));
        try {
            layers_.add(n.get<std::string>());
        } catch (const std::runtime_error& e) {
            throw ContentError(contentMessage(file, "/layers/" + std::to_string(i), e.what()));
        }
    }
    if (!doc.contains("collides")) return;  // without a matrix only "Default" meets itself
    auto& m = doc["collides"];
    if (!m.is_object()) throw ContentError(contentMessage(file, "/collides", "expected an object of layer lists"));
    layers_.clearMatrix();
    for (auto& [name, others] : m.items()) {
        auto a = layers_.find(name);
        if (!a) throw ContentError(contentMessage(file, "/collides/" + name, "unknown layer '" + name + "'"));
        if (!others.is_array()) throw ContentError(contentMessage(file, "/collides/" + name, "expected a list of layer names"));
        for (size_t i = 0; i < others.size(); ++i) {
            auto b = others[i].is_string() ? layers_.find(others[i].get<std::string>()) : std::nullopt;
            if (!b)
                throw ContentError(contentMessage(file, "/collides/" + name + "/" + std::to_string(i),
                                                  "unknown layer " + others[i].dump()));
            layers_.setMeets(*a, *b, true);
        }
    }
}

void ContentLibrary::readBuildOrder() {
    const std::string file = "build.json";
    nlohmann::json doc = parseFile(file);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc["scenes"].empty())
        throw ContentError(contentMessage(file, "/scenes", "expected a non-empty list of scene names"));
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        auto& n = doc["scenes"][i];
        if (!n.is_string()) throw ContentError(contentMessage(file, "/scenes/" + std::to_string(i), "expected a scene name"));
        if (buildIndex(n.get<std::string>()) >= 0)
            throw ContentError(contentMessage(file, "/scenes/" + std::to_string(i), "scene " + n.dump() + " is listed twice"));
        buildOrder_.push_back(n.get<std::string>());
    }
}

int ContentLibrary::buildIndex(std::string_view sceneName) const {
    for (size_t i = 0; i < buildOrder_.size(); ++i)
        if (buildOrder_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

const nlohmann::json& ContentLibrary::document(std::string_view relative) {
    auto it = documents_.find(relative);
    if (it != documents_.end()) return it->second;
    nlohmann::json doc = parseFile(std::string(relative));
    return documents_.emplace(std::string(relative), std::move(doc)).first->second;
}

const nlohmann::json& ContentLibrary::scene(std::string_view name) { return document(sceneFile(name)); }

const nlohmann::json& ContentLibrary::templ(std::string_view name) { return document(templateFile(name)); }

bool ContentLibrary::hasTemplate(std::string_view name) {
    std::string file = templateFile(name);
    if (documents_.count(file)) return true;
    auto known = missing_.find(file);
    if (known != missing_.end()) return !known->second;
    bool exists = readWholeFile(path(file)).has_value();
    missing_[file] = !exists;
    return exists;
}

std::vector<std::string> ContentLibrary::templateNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(path("templates"), ec))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vz
