/*
 * Turns the keys of a question into texts and lists its fields for JSON. `Translated` leaves the
 * original untouched, so the keys stay available.
 */
#include "ui_toolkit/modals/question_provider.h"

#include "platform/localization/localization_controller.h"
#include "runtime/json_record.h"

namespace Tumbletile
{

QuestionFields QuestionFields::Translated() const
{
    return {
        .title = LocalizationController::Get(title),
        .body = LocalizationController::Get(body),
        .buttonPositive = LocalizationController::Get(buttonPositive),
        .buttonNegative = LocalizationController::Get(buttonNegative),
    };
}

void QuestionFields::Fields(JsonFields& field)
{
    // These strings name the fields in the JSON, independently of the C++ member names.
    field("title", title);
    field("body", body);
    field("buttonPositive", buttonPositive);
    field("buttonNegative", buttonNegative);
}

}
