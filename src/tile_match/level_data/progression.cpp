#include "tile_match/level_data/progression.h"

namespace Tumbletile
{

namespace Models
{

namespace
{

void CheckLevel(const LevelData* level, int index)
{
    const auto place = [index] { return Format("levels[{0}]", index); };
    if (!level || level->GlobalLevelIndex() != index)
        throw JsonException(Format("expected level {0}", index + 1), place());
    try
    {
        level->EnsurePlayable();
    }
    catch (const InvalidDataException& error)
    {
        throw JsonException(error.Message(), place());
    }
}

}

Ref<Progression> Progression::Get()
{
    static Ref<Progression> instance;
    if (!instance)
        instance = Assets::Find<Progression>();
    if (!instance)
    {
        std::shared_ptr<Progression> levels = Assets::Read<Progression>(File);
        Assets::Checking(File, [&] { levels->CheckLevels(); });
        instance = Assets::Add(std::string(File), std::move(levels));
    }
    return instance;
}

void Progression::ReadAhead()
{
    Assets::ReadAhead<Progression>(File);
}

std::vector<std::shared_ptr<const ILevel>> Progression::Levels() const
{
    return {targetMatch3ProgressionLevels.begin(), targetMatch3ProgressionLevels.end()};
}

void Progression::Fields(JsonFields& field)
{
    field.Required("levels", targetMatch3ProgressionLevels);
}

void Progression::CheckLevels() const
{
    int index = 0;
    for (const auto& level : targetMatch3ProgressionLevels)
        CheckLevel(level.get(), index++);
}

}

}
