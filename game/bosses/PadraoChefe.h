#pragma once
// The boss pattern the three bosses share: one timer for every attack and the defeat,
// an attack scheduler that runs the cycle first, second, minions, second, first, ...,
// the red damage flash, and the defeat sequence (camera pulled back, red tint, four
// explosions a second apart, progress raised and the next scene in build order). Pulled
// back, the camera shows more, and its follower turns it to the explosions. From the
// defeat's first frame the player can no longer be hurt, so a won fight always ends in the
// celebration.
//
// Each boss calls these steps from its own frame hook, in its own order, and gives its
// attacks, achievement, unlock value and explosion places. The state lives here so that
// every boss shows it in its dump under the same names; which attack is under way is each
// boss's own state, entered by the delayed call that this pattern schedules.
#include <array>
#include <cstdint>

#include "game/bosses/Piscada.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace game {

class PadraoChefe : public vz::Behaviour {
public:
    int32_t faseDesb = 0;
    int32_t ordemAtaque = 1;
    float tempoAtaque = 0;
    bool atacar = true;
    float timer = 0;
    bool levandoDano = false;
    bool morrendo = false;
    bool explosoes = true;
    int32_t opcoes = 0;
    vz::TemplateRef objetoFumaca;
    vz::Ref<vz::Object> vermelho;
    vz::Ref<vz::Object> musica;
    /// A hint shown until the first hit that counts (the orca's and the pig's; the chicken's
    /// head keeps its own).
    vz::Ref<vz::Object> texto;

    /// Ends the damage flash: white tint, `levandoDano` cleared (delayed call only).
    void VoltandoNormal();

    /// The two attack operations of a boss's cycle; the minions are always "SoltandoCapanga".
    struct Ciclo {
        const char* primeiro;
        const char* segundo;
    };
    /// What beating a boss gives.
    struct Vitoria {
        const char* conquista;    ///< achievement identifier
        int32_t desbloqueio;      ///< the boss's level number: "fases" is raised to it
    };
    /// A timed release of spawned objects (corn, minions, mud, fish, waves): one every
    /// `intervalo` seconds, three in all.
    struct Soltura {
        double intervalo;
        const char* gatilho = nullptr;  ///< animation trigger fired with each release
        double avisoDe = 0, avisoAte = 0;  ///< a window before each release...
        const char* aviso = nullptr;       ///< ...in which this trigger fires every frame
    };
    static constexpr int kSolturas = 3;

protected:
    /// Creation: "fases" into `faseDesb`, "opcoes" into `opcoes`.
    void lerProgresso();
    /// Creation: the music object is put away when the sound option turns music off.
    void calarMusicaSeDesligada();
    /// While `atacar` is set: schedules the next attack after `tempoAtaque` seconds.
    void agendarAtaque(const Ciclo& ciclo);
    /// An `ordemAtaque` above 4 starts the cycle again.
    void fecharCiclo();
    /// Red while `levandoDano` is set, white again 0.5 s after the flash began.
    void piscarDano();
    /// One frame of the defeat sequence; `locais` are the second to fourth explosion places.
    void passoDerrota(const Vitoria& vitoria, const std::array<const vz::Ref<vz::Object>*, 3>& locais);
    /// Stores what the win unlocks. Runs on the first frame of the defeat and at its end, so
    /// a player lost during the sequence keeps the win.
    virtual void guardarVitoria(const Vitoria& vitoria);
    /// One frame of a release attack. True on the frame its third release ends it: the
    /// count is back at 0, `timer` at 0 and `atacar` set; the caller clears its own flag.
    bool soltar(const Soltura& soltura, int32_t& contagem, const vz::TemplateRef& modelo,
                const vz::Ref<vz::Object>& lugar);
    /// A hit on the boss's body: counts only while `vulneravel` and only from a player attack.
    void receberGolpe(const vz::Collider& outro, bool& vulneravel, int32_t& vida);

    void mostrar(const vz::Ref<vz::Object>& objeto, bool visivel);
    void dispararAnimacao(const char* gatilho);
    void animacaoFlag(const char* flag, bool valor);
    void virarSprite(bool espelhado);
    float delta() const;

private:
    void comecarDerrota(const Vitoria& vitoria);
    void explodir(const std::array<const vz::Ref<vz::Object>*, 3>& locais);
    /// The middle of the four explosion places: where the view turns during the defeat.
    vz::Vec2 meioDasExplosoes(const std::array<const vz::Ref<vz::Object>*, 3>& locais);

    Piscada piscada_;
};

}  // namespace game
