// volleyrun-levelgen --content-dir DIR [--level NAME] [--seed N]
// Generates DIR/scenes/<NAME>.json from the level record DIR/assets/Levels/<NAME>.json; every record
// without --level. See tools/README.md.
#include "engine/content/ContentFiles.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "tools/levelgen/LevelGenerator.h"
#include "tools/levelgen/LevelRecord.h"
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Arguments {
    std::string contentDir;
    // Unset means every record of the content folder.
    std::optional<std::string> level;
    // Optional rather than defaulting to 0, so that --seed 0 still overrides the record's seed.
    std::optional<uint64_t> seed;
};

[[noreturn]] void Usage(const std::string& problem) {
    std::cerr << "volleyrun-levelgen: " << problem << "\n"
              << "usage: volleyrun-levelgen --content-dir DIR [--level NAME] [--seed N]\n";
    std::exit(2);
}

// Takes flags in pairs with their values, in any order; a repeated flag keeps its last value. Bad
// input ends the process in Usage with exit code 2, while a failed generation returns 1 from main.
Arguments Parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) Usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--content-dir") {
            a.contentDir = value;
        } else if (flag == "--level") {
            a.level = value;
        } else if (flag == "--seed") {
            // std::stoull would accept a leading minus sign or blanks, so only digits pass. The
            // largest 19-digit number is below the 64-bit limit of 18446744073709551615, so the
            // conversion can't overflow.
            if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 19)
                Usage("--seed takes a whole number, not " + value);
            a.seed = std::stoull(value);
        } else {
            Usage("unknown option " + flag);
        }
    }
    if (a.contentDir.empty()) Usage("--content-dir is required");
    return a;
}

void WriteFile(const std::string& path, const std::string& text) {
    const std::string partial = path + ".partial";
    {
        // Binary mode keeps the text's bytes as they are, without newline translation. The inner
        // scope closes the stream before the rename.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing here brings out errors of buffered writes, such as a full disk, before the old
        // level is replaced.
        if (!out.flush()) throw std::runtime_error("cannot write " + partial);
    }
    // Renamed into place, so a failed run never leaves half a level behind.
    if (std::rename(partial.c_str(), path.c_str()) != 0) throw std::runtime_error("cannot replace " + path);
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = Parse(argc, argv);
    try {
        Engine::Log::SetLevel(Engine::LogType::Warning);
        Engine::RuntimeOptions options;
        options.contentDir = args.contentDir;
        options.headless = true;
        // Must come before the content paths and records below are used, and lives until the end
        // of the try block because GenerateLevel needs a running engine.
        Engine::Runtime runtime(options);
        // A name from --level isn't checked here; ReadLevelRecord throws if it has no record.
        std::vector<std::string> levels = args.level ? std::vector<std::string>{*args.level} : LevelGen::LevelRecordNames();
        if (levels.empty()) throw std::runtime_error("no level records in " + Engine::Content::ContentPath("assets/Levels"));
        // The first failure ends the run: levels already written stay, later ones aren't
        // generated.
        for (const std::string& name : levels) {
            const LevelGen::LevelRecord record = LevelGen::ReadLevelRecord(name);
            // The text is generated in full before WriteFile opens anything. Without --level, a
            // given --seed applies to every record.
            WriteFile(Engine::Content::ContentPath("scenes/" + name + ".json"),
                      LevelGen::GenerateLevel(record, args.seed.value_or(record.seed)));
            std::cout << "scenes/" << name << ".json\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "volleyrun-levelgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
