/*
 * Keeps the program's names in one static object that setter and getter share.
 */
#include "platform/app/Program.h"

namespace vz {

namespace {
ProgramNames& names() {
    static ProgramNames stored;
    return stored;
}
}  // namespace

void setProgramNames(ProgramNames n) { names() = std::move(n); }

const ProgramNames& programNames() { return names(); }

}  // namespace vz
