/*
 * Answers configuration look-ups from one JSON object and falls back to the caller's default. Get
 * and Keys go through a module of the current runtime, which loads the file on the first look-up
 * and keeps the outcome, success or failure. Loading runs from SourceFile through ReadSource to
 * ParseSource, and a failure on the way logs a warning and yields an empty optional. As the
 * outcome is remembered, later look-ups neither touch the disk nor warn again.
 */
#include "engine/services/RemoteConfigService.h"
#include "engine/core/AppOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Module.h"
#include "engine/core/Runtime.h"
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace Engine {

namespace {
std::string SourceFile() {
    // The option wins over the environment. An unset variable becomes an empty string, since a
    // std::string must not be built from a null pointer, and Values() takes empty as no file to
    // read.
    if (!CurrentOptions().remoteConfig.empty()) return CurrentOptions().remoteConfig;
    const char* env = std::getenv(RemoteConfigService::kEnvironmentVariable);
    return env ? env : "";
}

void Warn(const std::string& file, const std::string& fault) {
    Log::Warning("remote configuration " + file + ": " + fault + "; every key answers its default");
}

// "parse error at line 2, column 5: …" or "number overflow parsing '1e999'" without the library's own prefix.
std::string Describe(const nlohmann::json::exception& e) {
    const std::string what = e.what();
    const size_t end = what.starts_with("[json.exception.") ? what.find("] ") : std::string::npos;
    return end == std::string::npos ? what : what.substr(end + 2);
}

// Line and column of the first character that is not white space.
std::string FirstValuePosition(const std::string& text) {
    int line = 1, column = 1;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        if (c == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

std::optional<nlohmann::json> ReadSource(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Warn(file, "cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return RemoteConfigService::ParseSource(text.str(), file);
}

// One run's configuration, read on first use; a module so that every runtime reads its own.
class RemoteConfigSource final : public Module {
public:
    const nlohmann::json* Find(const std::string& key) {
        const std::optional<nlohmann::json>& values = Values();
        if (!values) return nullptr;
        auto it = values->find(key);
        // The pointer leads into m_Values, which is not written again after the first read.
        return it == values->end() ? nullptr : &*it;
    }
    std::vector<std::string> Keys() {
        std::vector<std::string> keys;
        if (const std::optional<nlohmann::json>& values = Values())
            for (auto it = values->begin(); it != values->end(); ++it) keys.push_back(it.key());
        return keys;
    }

private:
    const std::optional<nlohmann::json>& Values() {
        if (!m_Read) {
            m_Read = true;
            if (const std::string file = SourceFile(); !file.empty()) m_Values = ReadSource(file);
        }
        return m_Values;
    }

    // Tells "not read yet" from "read without a result"; m_Values is empty in both cases.
    bool m_Read = false;
    std::optional<nlohmann::json> m_Values;
};
VR_REGISTER_MODULE(RemoteConfigSource, 900);
}  // namespace

std::optional<nlohmann::json> RemoteConfigService::ParseSource(const std::string& text, const std::string& file) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        Warn(file, Describe(e));
        return std::nullopt;
    }
    // A text such as [1] parses without error but has no keys to find. No exception supplies a
    // position here, so it is worked out from the text.
    if (!doc.is_object()) {
        Warn(file, "at " + FirstValuePosition(text) + ": expected an object of configuration keys");
        return std::nullopt;
    }
    return doc;
}

std::string RemoteConfigService::Answer(const nlohmann::json& value) {
    // dump() would quote and escape a string, so strings are taken out raw. A JSON null is a value
    // too: it gives the text null, not the default.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string RemoteConfigService::Get(const std::string& key, const std::string& def) {
    if (!Runtime::Exists()) return def;
    RemoteConfigSource* source = Runtime::Get().GetModule<RemoteConfigSource>();
    const nlohmann::json* value = source ? source->Find(key) : nullptr;
    if (!value) return def;
    return Answer(*value);
}

std::vector<std::string> RemoteConfigService::Keys() {
    if (!Runtime::Exists()) return {};
    RemoteConfigSource* source = Runtime::Get().GetModule<RemoteConfigSource>();
    return source ? source->Keys() : std::vector<std::string>{};
}

}  // namespace Engine
