/*
 * Holds the messages module and hands it out through the singleton; the level check is static, so
 * it can be asked without an instance.
 */
#pragma once

#include "foundation/singletons/singleton_behaviour_with_get.h"

namespace Tumbletile
{

class TutorialMessagesModule;

/// Where any screen finds the presenter of tutorial messages.
class TutorialManager final : public SingletonBehaviourWithGet<TutorialManager>
{
public:
    explicit TutorialManager(Ref<TutorialMessagesModule> messages) : _tutorialMessagesModule(std::move(messages)) {}

    TutorialMessagesModule& Messages() const { return *_tutorialMessagesModule; }
    static bool IsTutorialLevel(int globalLevelIndex);

private:
    Ref<TutorialMessagesModule> _tutorialMessagesModule;
};

}
