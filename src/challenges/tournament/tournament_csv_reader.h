#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Tumbletile
{

/// Reads players' names from the third column of a table of comma-separated lines. The bots take theirs from the
/// names of the simulated players instead.
class TournamentCSVReader final : public Component
{
public:
    explicit TournamentCSVReader(std::string csvFile) : _csvFile(std::move(csvFile)) {}

    /// A line with fewer than three fields adds nothing.
    void InitialiseNames();
    const std::vector<std::string>& PlayerNames() const { return _playerNames; }

private:
    std::string _csvFile;
    std::vector<std::string> _playerNames;
};

}
