#pragma once
// The keys of the settings store: everything the game remembers between runs.

namespace game {

/// Settings-store keys. A key never written reads 0.
namespace chave {
inline constexpr const char* trofeu = "trofeu";          ///< trophy balance
inline constexpr const char* ataque = "ataque";          ///< 0 punch, 1 fireball, 2 flying kick
inline constexpr const char* fogo = "fogo";              ///< 1 once the fireball is bought
inline constexpr const char* voadora = "voadora";        ///< 1 once the flying kick is bought
inline constexpr const char* personagem = "personagem";  ///< 0 supporter, 1 legend
inline constexpr const char* mito = "mito";              ///< 1 once the legend is unlocked
inline constexpr const char* fases = "fases";            ///< highest level number completed
inline constexpr const char* opcoes = "opcoes";          ///< sound option, 0 to 3
inline constexpr const char* first = "first";            ///< 1 once Play was used
inline constexpr const char* baixaMusica = "baixaMusica";    ///< music volume: steps of 10% below full
inline constexpr const char* baixaEfeitos = "baixaEfeitos";  ///< effects volume: steps of 10% below full
inline constexpr const char* tamanhoBotoes = "tamanhoBotoes";    ///< thumb buttons: 0 medium, 1 large, 2 small
inline constexpr const char* botoesCanhotos = "botoesCanhotos";  ///< 1: thumb buttons mirrored for the left hand
// The key of each action of play, as the input's stored number of a key (0: the default key).
inline constexpr const char* teclaEsquerda = "teclaEsquerda";
inline constexpr const char* teclaDireita = "teclaDireita";
inline constexpr const char* teclaPulo = "teclaPulo";
inline constexpr const char* teclaAtaque = "teclaAtaque";
inline constexpr const char* teclaPausa = "teclaPausa";
}  // namespace chave

}  // namespace game
