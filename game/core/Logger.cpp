/*
 * Sends tagged lines to the engine log and mirrors them in an on-screen text when a Logger exists
 * in the scene. The static calls write to the engine log first, then find the Logger through
 * Instance and append the line, coloured for warnings and errors if that is enabled. Exceptions
 * arrive another way, through a listener that Initialize adds to the engine log and the destructor
 * removes.
 */
#include "game/core/Logger.h"
#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/FindObjectOfType.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Corvane::Core {

VR_REGISTER_COMPONENT(Logger);

namespace {
std::string Line(const std::string& tag, const std::string& message) { return "[" + tag + "] " + message; }

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

// The engine's listener list holds this object, so it must go with the object in every case.
Logger::~Logger() {
    if (m_LogListener) Engine::Log::RemoveListener(m_LogListener);
}

void Logger::Reflect(Engine::Reflector& r) {
    r.Field("logText", logText);
    r.Field("enableTextColor", enableTextColor);
    r.Field("warningColor", warningColor);
    r.Field("errorColor", errorColor);
}

// The first Logger keeps the role and a second one only warns. When Instance has already found
// this object, there is nothing left to do.
void Logger::Awake() {
    Logger* cached = instance.Get();
    if (!cached) {
        instance = this;
        Initialize();
    } else if (cached != this) {
        Engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
    }
}

Logger* Logger::Instance() {
    // The search lets a line logged before the Logger's Awake still reach the text. With no Logger
    // found, null is cached and the next call searches again.
    if (Logger* cached = instance.Get()) return cached;
    Logger* found = Utilities::FindObjectOfType<Logger>();
    instance = found;
    if (found) found->Initialize();
    return found;
}

void Logger::Initialize() {
    // Both Awake and Instance may lead here; a second listener would show each exception twice.
    if (m_LogListener) return;
    m_LogListener = Engine::Log::AddListener(
        [this](const std::string& condition, const std::string& stackTrace, Engine::LogType type) {
            EngineLogCallback(condition, stackTrace, type);
        });
}

void Logger::Log(const std::string& tag, const std::string& message) {
    const std::string line = Line(tag, message);
    Engine::Log::Info(line);
    if (Logger* logger = Instance()) logger->AddLogToText(line);
}

void Logger::LogWarning(const std::string& tag, const std::string& message) {
    const std::string line = Line(tag, message);
    Engine::Log::Warning(line);
    if (Logger* logger = Instance()) logger->AddWarningLogToText(line);
}

void Logger::LogError(const std::string& tag, const std::string& message) {
    const std::string line = Line(tag, message);
    Engine::Log::Error(line);
    if (Logger* logger = Instance()) logger->AddErrorLogToText(line);
}

void Logger::AddLogToText(const std::string& log) {
    if (Engine::Text* text = logText.Get()) text->SetText(text->text() + "\n" + log);
}

void Logger::AddWarningLogToText(const std::string& log) {
    if (!logText) return;
    AddLogToText(enableTextColor ? AddColorTags(log, warningColor) : log);
}

void Logger::AddErrorLogToText(const std::string& log) {
    AddLogToText(enableTextColor ? AddColorTags(log, errorColor) : log);
}

std::string Logger::AddColorTags(const std::string& text, const Engine::Color& color) {
    // Eight hex digits and the closing null: opaque white is FFFFFFFF.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b),
                  Channel(color.a));
    return "<color=#" + std::string(digits) + ">" + text + "</color>";
}

// Writes nothing to the engine log, so it never hears itself.
void Logger::EngineLogCallback(const std::string& condition, const std::string& stackTrace,
                               Engine::LogType logType) {
    // Other types are skipped because Log, LogWarning and LogError append their own lines, which
    // would otherwise appear twice.
    if (logType != Engine::LogType::Exception) return;
    std::string trace = stackTrace;
    // Drops a single closing newline, so that the next entry, which begins with its own, does not
    // leave a blank line.
    if (!trace.empty() && trace.back() == '\n') trace.pop_back();
    AddErrorLogToText(condition + "\n" + trace);
}

}  // namespace Corvane::Core
