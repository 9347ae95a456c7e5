#pragma once
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include <string>

namespace Corvane::Core {

// The framework logger: "[tag] message" to the engine log and, when a Logger with an on-screen text
// exists, to that text too. It also shows the engine's exceptions on the text.
class Logger : public Engine::Component {
    VR_COMPONENT(Logger)
public:
    ~Logger() override;
    void Reflect(Engine::Reflector& r) override;
    void Awake() override;

    static void Log(const std::string& tag, const std::string& message);
    static void LogWarning(const std::string& tag, const std::string& message);
    static void LogError(const std::string& tag, const std::string& message);

    // The cached Logger, else the first one in the loaded scenes, initialised at once.
    static Logger* Instance();
    void Initialize();

    void AddLogToText(const std::string& log);
    void AddWarningLogToText(const std::string& log);
    void AddErrorLogToText(const std::string& log);
    // "<color=#RRGGBBAA>text</color>"
    static std::string AddColorTags(const std::string& text, const Engine::Color& color);
    void EngineLogCallback(const std::string& condition, const std::string& stackTrace, Engine::LogType logType);

    Engine::Ref<Engine::Text> logText;
    bool enableTextColor = false;
    Engine::Color warningColor = Engine::Color::White();
    Engine::Color errorColor = Engine::Color::White();

private:
    static inline Engine::Ref<Logger> instance;
    int m_LogListener = 0;
};

}  // namespace Corvane::Core
