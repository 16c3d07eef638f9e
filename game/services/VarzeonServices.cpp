/*
 * Validates a deployment list and copies its identifiers into the static strings the game reports
 * with. Both public methods go through the same reader, which collects pairs of target string and
 * new value without writing to the targets. Checking drops those pairs, while configuring writes
 * them once the whole list has passed.
 */
#include "game/services/VarzeonServices.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace game {

namespace {
/// The identifiers the list gives, each with its constant, or the first fault (then `taken` is incomplete).
std::string read(const nlohmann::json& deployment, std::vector<std::pair<std::string*, std::string>>& taken) {
    // A document without a services entry is no fault: nothing is collected and the current
    // identifiers stay.
    if (!deployment.is_object() || !deployment.contains("services")) return "";
    const nlohmann::json& ids = deployment["services"];
    if (!ids.is_object()) return "/services: expected an object of identifiers";
    // Ties each accepted key to the string it sets; a new identifier needs a row here or its key
    // is refused as unknown.
    std::pair<const char*, std::string*> constants[] = {
        {"achievement_dois_mil_trofus", &VarzeonServices::achievement_dois_mil_trofus},
        {"achievement_mil_trofus", &VarzeonServices::achievement_mil_trofus},
        {"achievement_primeiro_trofu", &VarzeonServices::achievement_primeiro_trofu},
        {"achievement_campeo", &VarzeonServices::achievement_campeo},
        {"achievement_bicampeo", &VarzeonServices::achievement_bicampeo},
        {"achievement_caador_de_rivais", &VarzeonServices::achievement_caador_de_rivais},
        {"leaderboard_ranking_varzeon", &VarzeonServices::leaderboard_ranking_varzeon},
        {"achievement_desvendador", &VarzeonServices::achievement_desvendador},
        {"achievement_tricampeo", &VarzeonServices::achievement_tricampeo},
    };
    for (auto& [key, value] : ids.items()) {
        std::string* target = nullptr;
        for (auto& [name, field] : constants)
            if (key == name) target = field;
        if (!target) return "/services/" + key + ": unknown identifier constant";
        if (!value.is_string() || value.get<std::string>().empty())
            return "/services/" + key + ": expected the identifier as a string";
        // Compares with the values already accepted from this list, not with the current value of
        // a constant the list leaves out. If two keys both give "X", the second one met is
        // reported.
        for (auto& [field, id] : taken)
            if (id == value.get<std::string>()) return "/services/" + key + ": the identifier " + id + " is given twice";
        taken.emplace_back(target, value.get<std::string>());
    }
    return "";
}
}  // namespace

std::string VarzeonServices::check(const nlohmann::json& deployment) {
    std::vector<std::pair<std::string*, std::string>> taken;
    return read(deployment, taken);
}

std::string VarzeonServices::configure(const nlohmann::json& deployment) {
    // The whole list is read before any identifier is taken, so a bad list changes nothing.
    std::vector<std::pair<std::string*, std::string>> taken;
    std::string fault = read(deployment, taken);
    if (!fault.empty()) return fault;
    // A partial list is fine: constants it does not name keep their values.
    for (auto& [target, id] : taken) *target = id;
    return "";
}

}  // namespace game
