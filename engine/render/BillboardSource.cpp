/*
 * Keeps one process-wide list of shown billboard sources: ShowBillboards adds an object,
 * HideBillboards or destruction takes it out, and Live() hands the list to whoever gathers quads.
 */
#include "engine/render/BillboardSource.h"
#include "engine/core/LiveList.h"

namespace Engine::Render {

namespace {
LiveList<BillboardSource>& Sources() {
    static LiveList<BillboardSource> list;
    return list;
}
}  // namespace

BillboardSource::~BillboardSource() { HideBillboards(); }

const std::vector<BillboardSource*>& BillboardSource::Live() { return Sources().items(); }

void BillboardSource::ShowBillboards() { Sources().Add(this, m_LiveIndex); }
void BillboardSource::HideBillboards() { Sources().Remove(m_LiveIndex); }

}  // namespace Engine::Render
