#include "game/frontend/Idioma.h"

#include "platform/core/EngineApi.h"
#include "platform/app/TextTables.h"
#include "platform/core/Fields.h"
#include "platform/settings/SettingsStore.h"

namespace game {

const vz::TypeInfo& Idioma::type() {
    static const vz::TypeInfo info = vz::TypeBuilder<Idioma>("Idioma").operation("Trocar", &Idioma::Trocar).build();
    return info;
}

// The key and the languages are the content's (text/languages.json), so they are said once.
void Idioma::Trocar() {
    const vz::TextTables& texts = engine().texts();
    const auto count = static_cast<int32_t>(texts.languages().size());
    if (count == 0) return;
    vz::SettingsStore& settings = engine().settings();
    const int32_t now = settings.getInt(texts.settingKey());
    // A stored value the game never writes (from an older or damaged file) starts again at the first.
    const int32_t next = now >= 0 && now < count - 1 ? now + 1 : 0;
    settings.setInt(texts.settingKey(), next);
}

}  // namespace game
