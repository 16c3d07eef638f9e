// Feeds arbitrary bytes to the settings-file parser and checks the format's promises:
// every value it keeps has a key the store could write, and writing the values and
// reading them back gives the same values with no damaged line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/settings/SettingsFile.h"

namespace {
void fail(const char* what) {
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vz::ParsedSettings parsed = vz::parseSettingsText(text);
    for (const auto& [key, value] : parsed.values)
        if (!vz::isStorableKey(key)) fail("kept a key the store refuses to write");
    vz::ParsedSettings again = vz::parseSettingsText(vz::formatSettingsText(parsed.values));
    if (again.firstBadLine != 0) fail("its own output reads as damaged");
    if (again.values != parsed.values) fail("its own output reads back differently");
    return 0;
}
