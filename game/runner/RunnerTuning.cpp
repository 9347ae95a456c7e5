/*
 * Picks the live remote parameters, or else one static record shared by all callers, so a write
 * through the reference persists.
 */
#include "game/runner/RunnerTuning.h"
#include "game/data/RemoteVariables.h"

namespace Corvane::Game {

Data::Remote::Parameters& RunnerTuning() {
    static Data::Remote::Parameters defaults;
    Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    return remote ? remote->m_Parameters : defaults;
}

}  // namespace Corvane::Game
