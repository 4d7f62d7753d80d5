#pragma once

#include <functional>
#include <string>

namespace Tumbletile
{

class JsonFields;

struct QuestionFields
{
    std::string title = {};
    std::string body = {};
    std::string buttonPositive = {};
    std::string buttonNegative = {};

    /// With each field taken as a key and replaced by its text.
    QuestionFields Translated() const;

    void Fields(JsonFields& field);
};

struct AlertFields
{
    std::string title = {};
    std::string body = {};
    std::string buttonText = {};
};

/// Asks the player a question. The callback hears whether the positive button was chosen.
class IQuestionProvider
{
public:
    virtual ~IQuestionProvider() = default;
    virtual void Question(QuestionFields fields, std::function<void(bool)> callback) = 0;
};

/// Tells the player something. The callback runs when the alert has been closed.
class IAlertProvider
{
public:
    virtual ~IAlertProvider() = default;
    virtual void Alert(AlertFields fields, std::function<void()> callback) = 0;
};

}
