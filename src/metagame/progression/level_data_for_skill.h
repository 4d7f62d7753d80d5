#pragma once

namespace Tumbletile
{

class JsonFields;

/// How long one won level took: a sample for the estimate of the player's skill.
struct LevelDataForSkill
{
    int globalLevelIndex = 0;
    float completionTime = 0;

    void Fields(JsonFields& field);
};

}
