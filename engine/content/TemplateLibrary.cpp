/*
 * Builds each template once as a tree outside any scene and keeps it by name for later copying.
 * TemplatePrototype answers from the cache or has Build read the file through a TreeBuilder, which
 * comes back to TemplatePrototype for templates nested in it. The names under construction are
 * therefore tracked, to stop a template that contains itself.
 */
#include "engine/content/TemplateLibrary.h"
#include "engine/content/ContentBuilder.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/ContentError.h"
#include "engine/core/ContentName.h"
#include <set>
#include <unordered_map>

namespace Engine::Content {

namespace {
struct Library {
    // Owned here; freed through ClearTemplateCache when the content folder changes or the runtime ends.
    std::unordered_map<std::string, GameObject*> prototypes;
    std::set<std::string> building;
};

Library& L() {
    static Library library;
    return library;
}

std::string FileOf(const std::string& name) { return "templates/" + name + ".json"; }

GameObject* Build(const std::string& name) {
    const std::string file = FileOf(name);
    // If A holds B and B holds A, the second Build of A finds its name still in the set and
    // throws; the outer calls then remove their own names.
    if (!L().building.insert(name).second)
        throw ContentError(file, "", "template", "template " + name + " contains itself");
    TreeBuilder builder(file, nullptr);
    try {
        builder.BuildEntry(ReadContentFile(file), nullptr, name);
        builder.ResolveReferences();
    } catch (...) {
        builder.Discard();
        L().building.erase(name);
        throw;
    }
    L().building.erase(name);
    return builder.roots().front();
}
}  // namespace

bool TemplateExists(const std::string& name) { return IsTemplateName(name) && ContentFileExists(FileOf(name)); }

GameObject& TemplatePrototype(const std::string& name) {
    auto& prototypes = L().prototypes;
    auto it = prototypes.find(name);
    if (it != prototypes.end()) return *it->second;
    if (!TemplateExists(name)) throw ContentError(FileOf(name), "", "", "unknown template " + name);
    // A failed Build stores nothing, so the next use tries the file again.
    return *prototypes.emplace(name, Build(name)).first->second;
}

void ClearTemplateCache() {
    for (auto& [name, root] : L().prototypes) ContentBuilder::Discard(root);
    L().prototypes.clear();
}

}  // namespace Engine::Content
