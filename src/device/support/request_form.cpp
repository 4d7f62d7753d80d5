/*
 * Builds and runs the contact form. `Send` trims and checks the three text fields, asks the game's
 * subclass for the request and hands it to `Submit`, which locks the inputs, waits for the support
 * desk and shows either the thanks panel or the failure notice. `Open` starts a new round by
 * raising `_opening`, which `Submit` compares after its wait to tell whether its answer still
 * concerns what is on screen.
 */
#include "device/support/request_form.h"

#include "kit/kit.h"
#include "runtime/log.h"
#include "runtime/strings.h"

namespace Tumbletile::Device
{

namespace
{

constexpr Color Alarm = Color::Hex(0xD63A2F);
constexpr const char* LogFile = "game.log";

Ui::Node Warning(Ui::Node parent, const Kit::Text& text, TextAlign align)
{
    // Starts hidden; `Check` shows it under a field, and `Submit` shows the one about sending.
    return Kit::Caption(parent, text, align).Tint(Alarm).Hidden();
}

Ui::Node FieldRow(Ui::Node parent, const Kit::Text& caption)
{
    const Ui::Node row = parent.Column({.spacing = 8});
    Kit::Caption(row, caption, TextAlign::Left);
    return row;
}

// The input already stands in `row` when this runs, so the complaint is added last and comes below
// it in the column.
RequestForm::Field FieldOf(Ui::Node row, const Kit::InputParts& input, const Kit::Text& complaint)
{
    return {.row = row, .input = input, .frame = input.frame, .validation = Warning(row, complaint, TextAlign::Left)};
}

bool LooksLikeEmail(std::string_view text)
{
    // There must be exactly one @ with something before it: "a@b@c" splits into three parts and is
    // refused.
    const auto parts = Strings::Split(text, '@');
    if (parts.size() != 2 || parts[0].empty() || text.find(' ') != text.npos)
        return false;
    const auto dot = parts[1].rfind('.');
    return dot != std::string::npos && dot > 0 && dot + 1 < parts[1].size();
}

// Hands `isValid` back, so that a caller can show or hide the complaint and keep the result in one
// step.
bool Check(const RequestForm::Field& field, bool isValid)
{
    field.validation->SetActive(!isValid);
    return isValid;
}

}

RequestForm::Parts RequestForm::BuildParts(Ui::Node root)
{
    const Ui::Node card = Kit::Card(Kit::ScrollList(root.Child("Form").Fill(32)).content);
    Parts parts;

    Ui::Node row = FieldRow(card, Localized("support_name", "Name"));
    parts.name =
        FieldOf(row, Kit::TextInput(row, "SupportName"), Localized("support_name_missing", "Please enter your name"));
    row = FieldRow(card, Localized("support_email", "E-mail"));
    parts.email = FieldOf(row, Kit::TextInput(row, "SupportEmail", "name@example.com"),
                          Localized("support_email_invalid", "Please enter a valid address"));
    parts.categoryDropdown =
        Kit::Dropdown(FieldRow(card, Localized("support_category", "Category")), "SupportCategory");
    row = FieldRow(card, Localized("support_message", "Message"));
    parts.message =
        FieldOf(row, Kit::TextArea(row, "SupportMessage", Localized("support_message_hint", "How can we help?"), 320),
                Localized("support_message_missing", "Please write a message"));
    parts.attachmentButton = Kit::Checkbox(
        Kit::SettingRow(card, "icons/info", Localized("support_attach", "Attach the game's log")), "SupportAttach");
    parts.feedbackToast =
        Warning(card, Localized("support_send_failed", "Could not send. Check your connection."), TextAlign::Center);
    parts.sendButton = Kit::Button(card, "SupportSend", Tone::Go, Localized("support_send", "Send"));

    // It cannot be closed by itself, so the player leaves it through the OK button, which raises
    // `OnDone`.
    const auto thanks =
        Kit::Dialog(root, "SupportThanks", Localized("support_sent_title", "Thank you!"), {.closable = false});
    Kit::Icon(thanks.body, "icons/tick", 200);
    Kit::Body(thanks.body, Localized("support_sent_text", "Your message has been saved in the outbox."));
    parts.doneButton = Kit::Button(thanks.body, "SupportDone", Tone::Go, Localized("ok", "OK"));
    parts.feedbackPanel = thanks.root.Hidden();
    return parts;
}

void RequestForm::OnAttach()
{
    _parts.sendButton->OnClick.Add(this, &RequestForm::Send);
    _parts.doneButton->OnClick.Add(this, [this] { OnDone.Invoke(); });
}

void RequestForm::Open(std::string message)
{
    ++_opening;
    Owner()->SetActive(true);
    _parts.attachmentButton->SetIsOn(false);
    // The subclass fills its starting values before the message is set, so `message` wins over
    // whatever it put in that field.
    InitCreateRequestPanel();
    _parts.message.input->SetText(std::move(message));
}

Task<> RequestForm::Submit(SupportRequest request)
{
    // The form may be destroyed while the desk is answering, so the coroutine keeps a reference
    // that it can test afterwards, along with the number of the opening it belongs to.
    const Ref<RequestForm> self = this;
    const int opening = _opening;
    std::vector<std::string> attachments;
    // A subclass can submit while the form is hidden; the tick box then says nothing about the
    // player's wish, and no log goes along.
    if (Owner()->ActiveInHierarchy() && _parts.attachmentButton->IsOn())
        attachments.push_back(LogFile);
    SetInputsEnabled(false);
    _parts.feedbackToast->SetActive(false);

    bool wasSent = true;
    // A failure of the desk's task is thrown again at the `co_await`. It becomes a flag here, so
    // that success and failure both pass the check below before they touch the form.
    try
    {
        co_await SupportDesk::Get().CreateRequest(std::move(request), std::move(attachments));
    }
    catch (const std::exception& error)
    {
        Log::Warning(std::string("A support request was not sent: ") + error.what());
        wasSent = false;
    }
    // `self` is tested first because `_opening` belongs to the form, which may be gone. A request
    // sent in opening 3 that is answered in opening 4 ends here.
    if (!self || opening != _opening)
        co_return;
    SetInputsEnabled(true);
    (wasSent ? _parts.feedbackPanel : _parts.feedbackToast)->SetActive(true);
}

void RequestForm::SetInputsEnabled(bool enabled) const
{
    _parts.sendButton->SetInteractable(enabled);
    _parts.attachmentButton->SetInteractable(enabled);
    for (const Field& field : {_parts.name, _parts.email, _parts.message})
        field.input->SetInteractable(enabled);
}

void RequestForm::Send()
{
    const std::string name = Strings::Trim(_parts.name.input->Text());
    const std::string email = Strings::Trim(_parts.email.input->Text());
    const std::string message = Strings::Trim(_parts.message.input->Text());
    // Each result is stored before they are combined. With the calls joined directly by `&&`, the
    // first bad field would keep the later complaints from being updated.
    const bool hasName = Check(_parts.name, !name.empty());
    const bool hasEmail = Check(_parts.email, LooksLikeEmail(email));
    const bool hasMessage = Check(_parts.message, !message.empty());
    if (hasName && hasEmail && hasMessage)
        Submit(CreateRequestWrapperObject(name, email, message)).Forget();
}

}
