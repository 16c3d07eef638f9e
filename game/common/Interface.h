#pragma once
// A behaviour interface through which one subsystem meets another's behaviour. A Ref field of
// an interface names it in content messages ("object 'x' has no ContaDaFase"); it is never
// made from content, so its table holds only the name.
#include <algorithm>
#include <cstddef>

#include "platform/core/Behaviour.h"
#include "platform/core/Reflection.h"

namespace game {

/// A name given as a template argument: `Interface<"ContaDaFase">`.
template <size_t N>
struct NomeDeInterface {
    constexpr NomeDeInterface(const char (&texto)[N]) { std::copy_n(texto, N, nome); }
    char nome[N];
};

template <NomeDeInterface Nome>
class Interface : public vz::Behaviour {
public:
    static const vz::TypeInfo& type() {
        static const vz::TypeInfo info = [] {
            vz::TypeInfo tabela;
            tabela.name = Nome.nome;
            return tabela;
        }();
        return info;
    }
};

}  // namespace game
