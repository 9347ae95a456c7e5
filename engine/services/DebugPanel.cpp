/*
 * Keeps the registered option pages in one process-wide list and turns them into rows grouped by
 * category for drawing. Registration first drops options that can't work on their target, then
 * wraps the rest in a page with its own id. Lookups and grouping begin by discarding pages whose
 * target is gone, so callers get live pages. The started and open flags live in the module of the
 * running engine, and without one the setters do nothing and the queries answer false.
 */
#include "engine/services/DebugPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/services/DebugFieldAccess.h"
#include "engine/services/DebugPanelModule.h"
#include <algorithm>
#include <memory>

namespace Engine {

namespace {
struct Registry {
    std::vector<std::unique_ptr<DebugOptionsPage>> pages;
    int next = 1;
};

Registry& Pages() {
    static Registry registry;
    return registry;
}

// Tests an option by trying it: a button needs a method registered under its name, any other kind
// a field that can be read now. The value read is thrown away.
bool Usable(Object& target, const DebugOption& option) {
    if (option.kind == DebugOption::Kind::Button) {
        if (TypeRegistry::FindMethod(target, option.name)) return true;
        Log::Error(std::string("debug panel: ") + target.TypeName() + " registered no method " + option.name);
        return false;
    }
    if (DebugFieldAccess::Read(target, option.name)) return true;
    Log::Error(std::string("debug panel: ") + target.TypeName() + " has no field " + option.name +
               " of a kind the panel edits (bool, integer, float, double, text, vector, colour, enumeration)");
    return false;
}

void DropDeadPages() {
    std::erase_if(Pages().pages, [](const auto& page) { return !page->target(); });
}

DebugPanelModule* RunningModule() { return Runtime::Exists() ? Runtime::Get().GetModule<DebugPanelModule>() : nullptr; }
}  // namespace

int DebugPanel::Register(Object& target, std::vector<DebugOption> options, DebugOptionsPage::ChangedCallback changed) {
    std::erase_if(options, [&target](const DebugOption& option) { return !Usable(target, option); });
    // Ids count up from 1 and are not reused, so an old id can't reach a newer page. An id is
    // given even if no option was left.
    const int id = Pages().next++;
    Pages().pages.push_back(std::make_unique<DebugOptionsPage>(id, target, std::move(options), std::move(changed)));
    return id;
}

void DebugPanel::Unregister(int id) {
    std::erase_if(Pages().pages, [id](const auto& page) { return page->id() == id; });
}

DebugOptionsPage* DebugPanel::Page(int id) {
    DropDeadPages();
    for (const auto& page : Pages().pages)
        if (page->id() == id) return page.get();
    return nullptr;
}

std::vector<DebugCategory> DebugPanel::Categories() {
    DropDeadPages();
    std::vector<DebugCategory> out;
    for (const auto& page : Pages().pages) {
        for (const DebugOption& option : page->options()) {
            auto it = std::find_if(out.begin(), out.end(), [&](const DebugCategory& c) { return c.name == option.category; });
            // Options in categories A, B, A give A with two rows, then B with one. The insert
            // returns the new element's position, so the push below works in both cases.
            if (it == out.end()) it = out.insert(out.end(), DebugCategory{option.category, {}});
            // The row points into the page, so it is valid only until that page is removed. Adding
            // pages doesn't move it, since each is held by its own pointer.
            it->rows.push_back({page.get(), &option});
        }
    }
    return out;
}

void DebugPanel::Start() {
    if (DebugPanelModule* module = RunningModule()) module->started = true;
}

bool DebugPanel::started() {
    const DebugPanelModule* module = RunningModule();
    return module && module->started;
}

bool DebugPanel::isOpen() {
    const DebugPanelModule* module = RunningModule();
    return module && module->open;
}

void DebugPanel::SetOpen(bool open) {
    if (DebugPanelModule* module = RunningModule()) module->open = open;
}

}  // namespace Engine
