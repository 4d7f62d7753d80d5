#pragma once

#include "runtime/log.h"

namespace Tumbletile
{

/// Copies the log into the data folder's game.log for as long as it lives. The launch owns it.
class LogFile
{
public:
    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    Log::ListenerId _listener;
};

}
