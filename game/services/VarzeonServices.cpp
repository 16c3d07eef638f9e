#include "game/services/VarzeonServices.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace game {

std::string VarzeonServices::configure(const nlohmann::json& deployment) {
    if (!deployment.is_object() || !deployment.contains("services")) return "";
    const nlohmann::json& ids = deployment["services"];
    if (!ids.is_object()) return "/services: expected an object of identifiers";
    std::pair<const char*, std::string*> constants[] = {
        {"achievement_dois_mil_trofus", &achievement_dois_mil_trofus},
        {"achievement_mil_trofus", &achievement_mil_trofus},
        {"achievement_primeiro_trofu", &achievement_primeiro_trofu},
        {"achievement_campeo", &achievement_campeo},
        {"achievement_bicampeo", &achievement_bicampeo},
        {"achievement_caador_de_rivais", &achievement_caador_de_rivais},
        {"leaderboard_ranking_varzeon", &leaderboard_ranking_varzeon},
        {"achievement_desvendador", &achievement_desvendador},
        {"achievement_tricampeo", &achievement_tricampeo},
    };
    // The whole list is checked before any identifier is taken, so a bad list changes nothing.
    std::vector<std::pair<std::string*, std::string>> taken;
    for (auto& [key, value] : ids.items()) {
        std::string* target = nullptr;
        for (auto& [name, field] : constants)
            if (key == name) target = field;
        if (!target) return "/services/" + key + ": unknown identifier constant";
        if (!value.is_string() || value.get<std::string>().empty())
            return "/services/" + key + ": expected the identifier as a string";
        for (auto& [field, id] : taken)
            if (id == value.get<std::string>()) return "/services/" + key + ": the identifier " + id + " is given twice";
        taken.emplace_back(target, value.get<std::string>());
    }
    for (auto& [target, id] : taken) *target = id;
    return "";
}

}  // namespace game
