/*
 * Gives an entry its storage key, its default, its confirmation question and the event that
 * follows a save. Subclasses supply only the reading and writing of the value. Asking for
 * confirmation is a separate step: SaveValue does not ask, so a caller that wants the question
 * must put it first.
 */
#pragma once

#include "runtime/event.h"
#include "runtime/json_record.h"
#include "ui_toolkit/modals/question_provider.h"
#include "ui_toolkit/settings/entries/settings_entry_abstract.h"

namespace Tumbletile
{

/// An entry with a value, which is stored as one integer under the asset's name.
template <class T>
class SettingsValueEntryAbstract : public SettingsEntryAbstract
{
public:
    /// Raised after each save.
    Event<T> OnSettingInvoked;

    T defaultValue = {};
    bool shouldAskForUserConfirmation = false;
    QuestionFields questionFields;

    // Renaming the asset changes the key, and the value saved under the old name is no longer
    // found.
    std::string PrefKey() const { return "PP_Settings_" + Name(); }

    virtual T LoadValue() = 0;

    void SaveValue(T value)
    {
        // Written before the event, so a listener that loads the value again gets the new one.
        SaveValueAbstract(value);
        InvokeSetting(value);
    }

    QuestionFields GetQuestionFields() const { return questionFields.Translated(); }

    /// An entry that needs no confirmation answers yes at once.
    void AskForUserConfirmation(IQuestionProvider& questionProvider, const std::function<void(bool)>& callback) const
    {
        if (shouldAskForUserConfirmation)
            questionProvider.Question(questionFields, callback);
        else if (callback)
            callback(true);
    }

    void Fields(JsonFields& field) override
    {
        SettingsEntryAbstract::Fields(field);
        // An action entry's value is the entry itself, so it has no default to put into JSON.
        if constexpr (!std::is_same_v<T, Ref<SettingsEntryAbstract>>)
            field("defaultValue", defaultValue);
        field("shouldAskForUserConfirmation", shouldAskForUserConfirmation);
        field("questionFields", questionFields);
    }

protected:
    // Virtual so that a subclass can do its own work around the event, as the service entries do.
    virtual void InvokeSetting(T value) { OnSettingInvoked.Invoke(value); }
    virtual void SaveValueAbstract(T value) = 0;
};

}
