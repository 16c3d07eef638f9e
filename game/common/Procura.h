#pragma once
// Finding another object, or its behaviour, by the object's scene name, kept as a weak
// reference that reads null once that object is destroyed.
#include <string_view>

#include "platform/core/EngineApi.h"
#include "platform/core/Object.h"

namespace game {

/// The first behaviour T on the object named `nome`; empty when the object or the behaviour is missing.
template <class T>
vz::Ref<T> procurar(vz::EngineApi& engine, std::string_view nome) {
    vz::Object* objeto = engine.find(nome);
    T* encontrado = objeto ? objeto->behaviour<T>() : nullptr;
    return encontrado ? vz::Ref<T>(encontrado, objeto->life()) : vz::Ref<T>();
}

/// The object named `nome`; empty when there is none.
inline vz::Ref<vz::Object> objetoNomeado(vz::EngineApi& engine, std::string_view nome) {
    vz::Object* objeto = engine.find(nome);
    return objeto ? vz::Ref<vz::Object>(objeto, objeto->life()) : vz::Ref<vz::Object>();
}

}  // namespace game
