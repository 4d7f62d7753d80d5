/*
 * Writes a Json as text by walking it recursively and appending to one string. Arrays and objects
 * share WriteAll, which places commas, line breaks and indentation; its call to Write picks the
 * overload for an item or a named member. Both layouts take the same path and differ only in
 * BreakLine and the blank after a colon.
 */
#include "runtime/json.h"

#include "runtime/strings.h"

namespace Tumbletile
{

/// Turns a Json into text.
class JsonWriter
{
public:
    explicit JsonWriter(JsonLayout layout) : _isPretty(layout == JsonLayout::Pretty) {}

    std::string TakeText() { return std::move(_text); }

    void Write(const Json& json)
    {
        switch (json.Kind())
        {
        case JsonKind::Null:
            _text += "null";
            break;
        case JsonKind::Bool:
            _text += json.AsBool() ? "true" : "false";
            break;
        case JsonKind::Number:
            // The stored digits go out as they are, so a number that was parsed and written again
            // loses none.
            _text += json._text;
            break;
        case JsonKind::String:
            WriteString(json.AsString());
            break;
        case JsonKind::Array:
            WriteAll('[', json.Items(), ']');
            break;
        case JsonKind::Object:
            WriteAll('{', json.Members(), '}');
            break;
        }
    }

private:
    void Write(const JsonMember& member)
    {
        WriteString(member.name);
        _text += _isPretty ? ": " : ":";
        Write(member.value);
    }

    template <class Part>
    void WriteAll(char opening, const std::vector<Part>& parts, char closing)
    {
        _text += opening;
        ++_depth;
        for (const Part& part : parts)
        {
            _text += &part == &parts.front() ? "" : ",";
            BreakLine();
            Write(part);
        }
        // Lowered before the last break, so the closing bracket lines up with the line that opened
        // it. Without parts there is no break, and an empty array stays [] in both layouts.
        --_depth;
        if (!parts.empty())
        {
            BreakLine();
        }
        _text += closing;
    }

    void BreakLine()
    {
        if (_isPretty)
        {
            // At depth 2 a line starts with four blanks.
            _text.append("\n").append(2 * _depth, ' ');
        }
    }

    void WriteString(const std::string& text)
    {
        // One stray byte would otherwise make a whole save unreadable.
        if (!Strings::IsValidUtf8(text))
        {
            WriteString(Strings::ToUtf8(Strings::ToUtf32(text)));
            return;
        }
        _text += '"';
        for (char symbol : text)
        {
            WriteSymbol(symbol);
        }
        _text += '"';
    }

    void WriteSymbol(char symbol)
    {
        // Both texts run in parallel: the newline is at index 4 of the first, and index 4 of the
        // second holds its letter n.
        constexpr std::string_view special = "\"\\\b\f\n\r\t";
        constexpr std::string_view escapes = "\"\\bfnrt";
        if (const std::size_t index = special.find(symbol); index != special.npos)
        {
            _text += {'\\', escapes[index]};
        }
        else if (static_cast<unsigned char>(symbol) < ' ')
        {
            _text += Format("\\u{0:x4}", int{symbol});
        }
        else
        {
            _text += symbol;
        }
    }

    bool _isPretty;
    int _depth = 0;
    std::string _text;
};

std::string Json::ToString(JsonLayout layout) const
{
    JsonWriter writer(layout);
    writer.Write(*this);
    return writer.TakeText();
}

}
