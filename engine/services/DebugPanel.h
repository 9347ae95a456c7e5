#pragma once
#include "engine/services/DebugOptionsPage.h"
#include <string>
#include <vector>

namespace Engine {

struct DebugRow {
    DebugOptionsPage* page;
    const DebugOption* option;
};

struct DebugCategory {
    std::string name;
    std::vector<DebugRow> rows;
};

// The runtime debug-options panel: a window over the game that lists the properties and buttons of
// the registered options objects by category and edits them in place. Registrations last for the
// program; whether the panel is started and open belongs to the running engine, which starts it
// closed and not started. Once started, F1 or a three-finger tap opens and closes it. It draws only
// into a window; headless it keeps its state and its edits work all the same.
class DebugPanel {
public:
    // Rows naming no field the panel can edit, or no method the object's type registered, are left
    // out with an error each. Returns the page's id.
    static int Register(Object& target, std::vector<DebugOption> options,
                        DebugOptionsPage::ChangedCallback changed = {});
    static void Unregister(int id);
    // Null for an unknown id or a page whose object is gone.
    static DebugOptionsPage* Page(int id);
    // Every live page's rows by category: categories in the order they first appear, rows in the
    // order of their pages and, within a page, as registered.
    static std::vector<DebugCategory> Categories();

    static void Start();
    static bool started();
    static bool isOpen();
    static void SetOpen(bool open);
};

}  // namespace Engine
