/*
 * Declares a provider whose constructor flag decides whether it has a prompt, and whose stored
 * record decides whether that may still open.
 */
#pragma once

#include "platform/att/att_provider.h"

namespace Tumbletile
{

class JsonFields;

/// Plays the prompt of iOS in desktop test runs, and remembers the answer.
class EditorAttProvider final : public Tracked, public IAttProvider
{
public:
    explicit EditorAttProvider(bool simulatesIos);

    // Without the simulation nothing is left to ask, yet `IsAttAccepted` still reports the record,
    // which is false by default.
    bool IsAttAnswered() const override { return !_simulatesIos || _data.wasAttShown; }
    bool DoesHandleAtt() const override { return _simulatesIos; }
    bool IsAttAccepted() const override { return _data.isAccepted; }
    std::string Version() const override { return "EditorAttProvider"; }
    bool ShowAttPopup() override;

private:
    struct Data
    {
        bool wasAttShown = false;
        bool isAccepted = false;

        void Fields(JsonFields& field);
    };

    void Answer(bool isAccepted);

    bool _simulatesIos;
    Data _data;
};

}
