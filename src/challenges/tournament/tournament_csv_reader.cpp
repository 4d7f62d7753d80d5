/*
 * Splits the text into lines and commas and appends each third field to the names, so a second
 * call adds them again.
 */
#include "challenges/tournament/tournament_csv_reader.h"

#include "runtime/strings.h"

namespace Tumbletile
{

void TournamentCSVReader::InitialiseNames()
{
    constexpr std::size_t NameField = 2;
    for (const std::string& line : Strings::Split(_csvFile, '\n'))
    {
        const std::vector<std::string> fields = Strings::Split(line, ',');
        if (fields.size() > NameField)
            _playerNames.push_back(fields[NameField]);
    }
}

}
