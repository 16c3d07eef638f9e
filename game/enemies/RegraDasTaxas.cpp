/*
 * Checks one object's rates, speeds and lifetime and words the complaint when a value is not above
 * zero. The rule looks for each known behaviour in turn, and the first one found answers for the
 * object; an object with none of them passes.
 */
#include "game/enemies/RegraDasTaxas.h"

#include <sstream>

#include "game/enemies/Bala.h"
#include "game/enemies/Couro.h"
#include "game/enemies/Craqueiro.h"
#include "game/enemies/Ladrao.h"
#include "game/enemies/Litrao.h"
#include "game/enemies/Pinguco.h"
#include "platform/core/Object.h"

namespace game {

namespace {
std::optional<std::string> acimaDeZero(const char* tipo, const char* campo, float valor, const char* porque) {
    // Asking for the good case also catches NaN, since every comparison with it is false; testing
    // `valor <= 0` instead would let it through.
    if (valor > 0) return std::nullopt;
    std::ostringstream texto;
    texto << tipo << "." << campo << " is " << valor << ": it must be above 0 (" << porque << ")";
    return texto.str();
}
}  // namespace

std::optional<std::string> taxasPositivas(const vz::Object& object, const vz::LayerTable&) {
    constexpr const char* kTodoQuadro = "at 0 it fires on every frame";
    if (auto* b = object.behaviour<Ladrao>()) return acimaDeZero("Ladrao", "taxaTiro", b->taxaTiro, kTodoQuadro);
    if (auto* b = object.behaviour<Pinguco>())
        return acimaDeZero("Pinguco", "taxaArremesso", b->taxaArremesso, kTodoQuadro);
    if (auto* b = object.behaviour<Craqueiro>())
        return acimaDeZero("Craqueiro", "taxaArremesso", b->taxaArremesso, kTodoQuadro);
    constexpr const char* kParado = "at 0 it hangs where it was thrown";
    if (auto* b = object.behaviour<Bala>()) {
        // The lifetime comes first, so a bullet with both values at 0 reports only
        // `tempoDestruicao`, and `velocidade` once that is mended.
        if (auto erro = acimaDeZero("Bala", "tempoDestruicao", b->tempoDestruicao, "the bullet would vanish as it is fired"))
            return erro;
        return acimaDeZero("Bala", "velocidade", b->velocidade, kParado);
    }
    if (auto* b = object.behaviour<Couro>()) return acimaDeZero("Couro", "velocidade", b->velocidade, kParado);
    if (auto* b = object.behaviour<Litrao>()) return acimaDeZero("Litrao", "velocidade", b->velocidade, kParado);
    return std::nullopt;
}

}  // namespace game
