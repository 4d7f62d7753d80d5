#pragma once

#include "metagame/hub/data_manager.h"

namespace Tumbletile::Foo::Core
{

/// The least that a game must tell the meta-game about its levels. A sample: the tile game does not use it.
class FooDataManager : public DataManager
{
public:
    static constexpr int ProgressionLevelsCount = 100;

    bool IsEndless() const override { return GlobalLevelIndex() > ProgressionLevelsCount; }
    std::string DebugGetLevelName() override { return "fooLevelName"; }

protected:
    Task<> LoadProgressionData() override { co_return; }
    LevelRuntimeInformation GetLevelInformation(int levelNumber) override;
};

}
