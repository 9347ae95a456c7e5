/*
 * Declares the log's static interface, its severity scale and the listener signature.
 */
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The numeric order does the filtering, as Write compares a message's type with the level; a new
// type must sit where its severity belongs.
enum class LogType { Info = 0, Warning = 1, Error = 2, Exception = 3, None = 4 };

// The engine log: stderr below the chosen level is silent, listeners hear everything.
class Log {
public:
    using Listener = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message, std::string_view stackTrace);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Returns the id that RemoveListener needs; keep it if the listener captures anything that may
    // die before the log does.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    static void SetLevel(LogType minimum);
    static LogType Level();
    static bool ParseLevel(const std::string& text, LogType& out);
};

}  // namespace Engine
