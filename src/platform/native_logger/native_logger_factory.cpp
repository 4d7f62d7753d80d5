/*
 * Supplies the implementations behind the logger interface and picks one by platform. On Android
 * the messages pass to the static system log class, while the editor logger sends them to the
 * game's own log.
 */
#include "platform/native_logger/native_logger_factory.h"

#include "foundation/logging/debug.h"
#include "platform/native/native.h"
#include "platform/native_logger/android_native_logger.h"

namespace Tumbletile
{

namespace
{

// Uses the alias Plugin because a bare NativeLogger would here mean the class in Tumbletile. That
// one forwards to the installed logger, so with this logger installed the calls would go round in
// circles.
class NativeLoggerAndroid final : public INativeLogger
{
public:
    void LogVerbose(std::string_view message) override { Plugin::Verbose(message); }
    void LogDebug(std::string_view message) override { Plugin::Debug(message); }
    void LogInfo(std::string_view message) override { Plugin::Info(message); }
    void LogWarning(std::string_view message) override { Plugin::Warning(message); }
    void LogError(std::string_view message) override { Plugin::Error(message); }

private:
    using Plugin = NativePlugins::Android::NativeLogger;
};

/// For the platforms whose log the game does not write to.
class NativeLoggerDummy final : public INativeLogger
{
public:
    void LogVerbose(std::string_view) override {}
    void LogDebug(std::string_view) override {}
    void LogInfo(std::string_view) override {}
    void LogWarning(std::string_view) override {}
    void LogError(std::string_view) override {}
};

}

// Verbose and debug messages arrive here too, so those levels cannot be told apart from info in
// the game's log.
void NativeLoggerEditor::LogInfo(std::string_view message)
{
    Debug::Log(message);
}

void NativeLoggerEditor::LogWarning(std::string_view message)
{
    Debug::LogWarning(message);
}

void NativeLoggerEditor::LogError(std::string_view message)
{
    Debug::LogError(message);
}

std::shared_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation()
{
    if (Native::IsAndroid())
        return std::make_shared<NativeLoggerAndroid>();
    return std::make_shared<NativeLoggerDummy>();
}

}
