#pragma once

#include "foundation/core/logger/log_processor.h"

namespace Tumbletile::Tarvella::Core::Logger
{

/// Writes the records to a file in the data folder, which it empties first.
class LoggerFile : public ILogListener
{
public:
    explicit LoggerFile(std::string fileName, bool includeCallStacks = true);

    void Log(const LogInfo& info) override;

private:
    std::string _fileName;
    bool _includeCallStacks;
};

}
