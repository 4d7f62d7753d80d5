/*
 * Reads JSON by recursive descent over one text with a single position that only moves forward.
 * `NextToken` says what comes next and `ParseByToken` picks the method that reads it. Opening
 * brackets, quotes, colons and the start of a number are only looked at, so the method in charge
 * must step over them itself, whereas closing brackets, commas and words are already consumed when
 * their token is returned.
 */
#include "foundation/core/json/lenient_json.h"

#include "runtime/exception.h"
#include "runtime/parse.h"
#include "runtime/strings.h"

#include <charconv>

namespace Tumbletile::Tarvella::Core::Json
{
namespace
{

enum class Token
{
    // Stands both for the end of the text after white space and for a word that is no literal.
    None,
    CurlyOpen,
    CurlyClose,
    SquaredOpen,
    SquaredClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null,
};

/// Works on UTF-16, so that two escaped surrogates make one character.
class Parser
{
public:
    explicit Parser(std::string_view text) : _text(Strings::ToUtf16(text)) {}

    Value ParseValue(int depth) { return ParseByToken(NextToken(), depth); }

private:
    bool AtEnd() const { return _position >= _text.size(); }

    char16_t PeekChar() const
    {
        if (AtEnd())
            throw FormatException("The JSON text breaks off");
        return _text[_position];
    }

    char16_t NextChar()
    {
        const char16_t next = PeekChar();
        ++_position;
        return next;
    }

    Token Consume(Token token)
    {
        ++_position;
        return token;
    }

    std::string NextWord()
    {
        constexpr std::u16string_view wordBreak = u"{}[],:\"";
        std::u16string word;
        // Only white space, a break character or the end of the text stops a word, so "truex" is
        // one unknown word and not `true` with a rest.
        while (!AtEnd() && !Strings::IsWhiteSpace(PeekChar()) && wordBreak.find(PeekChar()) == wordBreak.npos)
            word += NextChar();
        return Strings::ToUtf8(word);
    }

    Token NextToken()
    {
        // A text that ends right here throws in `PeekChar`, but one that ends after white space
        // gives `None`. So "[1" throws, while "[1 " reads as null.
        while (Strings::IsWhiteSpace(PeekChar()))
            if (++_position; AtEnd())
                return Token::None;

        const char16_t next = PeekChar();
        switch (next)
        {
        case u'{':
            return Token::CurlyOpen;
        case u'}':
            return Consume(Token::CurlyClose);
        case u'[':
            return Token::SquaredOpen;
        case u']':
            return Consume(Token::SquaredClose);
        case u',':
            return Consume(Token::Comma);
        case u'"':
            return Token::String;
        case u':':
            return Token::Colon;
        default:
            // Each break character of `NextWord` has its own case above, so the word read here has
            // at least one character and the position moves on. A minus sign is enough for a
            // number, which is how "-Infinity" gets to `ParseNumber`.
            return next == u'-' || (next >= u'0' && next <= u'9') ? Token::Number : TokenOf(NextWord());
        }
    }

    static Token TokenOf(const std::string& word)
    {
        if (word == "true" || word == "false")
            return word == "true" ? Token::True : Token::False;
        return word == "null" ? Token::Null : Token::None;
    }

    Value ParseByToken(Token token, int depth)
    {
        // The outermost value has depth 0 and each container adds 1 for its contents, so a value
        // at depth 256 is still read and one at 257 throws. This bounds the recursion.
        if (depth > MaxDepth)
            throw FormatException("The JSON text nests too deep");
        switch (token)
        {
        case Token::CurlyOpen:
            return ParseObject(depth + 1);
        case Token::SquaredOpen:
            return ParseArray(depth + 1);
        case Token::String:
            return ParseString();
        case Token::Number:
            return ParseNumber();
        case Token::True:
        case Token::False:
            return token == Token::True;
        default:
            return nullptr;
        }
    }

    Value ParseObject(int depth)
    {
        Map map;
        // Steps over the brace, which `NextToken` has left in place.
        NextChar();
        for (Token token = NextToken(); token != Token::CurlyClose; token = NextToken())
        {
            // Commas are merely skipped, so they may be missing, doubled or trailing.
            if (token == Token::Comma)
                continue;
            // Gives up the whole object, including the members read so far.
            if (token == Token::None)
                return nullptr;
            std::string key = ParseString();
            if (NextToken() != Token::Colon)
                return nullptr;
            NextChar();
            // A repeated key keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
            // gives a = 3, then b = 2.
            const auto earlier = std::ranges::find(map, key, &Member::key);
            (earlier == map.end() ? map.emplace_back(key) : *earlier).value = ParseValue(depth);
        }
        return map;
    }

    Value ParseArray(int depth)
    {
        List list;
        NextChar();
        for (Token token = NextToken(); token != Token::SquaredClose; token = NextToken())
        {
            // One unknown word or colon turns the whole list into null. Missing and extra commas
            // do no harm: "[1 2,,3]" gives 1, 2 and 3.
            if (token == Token::None || token == Token::Colon)
                return nullptr;
            if (token != Token::Comma)
                list.push_back(ParseByToken(token, depth));
        }
        return list;
    }

    std::string ParseString()
    {
        std::u16string text;
        // Skips the opening quote without looking at it. From here the end of the text closes the
        // string just as a quote does, and a lone backslash at the very end is dropped.
        ++_position;
        while (!AtEnd())
        {
            const char16_t next = NextChar();
            if (next == u'"')
                break;
            if (next != u'\\')
                text += next;
            else if (!AtEnd())
                AppendEscaped(text);
        }
        return Strings::ToUtf8(text);
    }

    /// An unknown escape is dropped.
    void AppendEscaped(std::u16string& text)
    {
        // The two texts match by index: `n` is at 5 in the first, and the line feed is at 5 in the
        // second.
        constexpr std::u16string_view letters = u"\"\\/bfnrt";
        constexpr std::u16string_view meanings = u"\"\\/\b\f\n\r\t";
        const char16_t letter = NextChar();
        if (letter == u'u')
            text += ParseCodeUnit();
        else if (const auto index = letters.find(letter); index != letters.npos)
            text += meanings[index];
    }

    char16_t ParseCodeUnit()
    {
        // A braced list is evaluated from left to right, so the four characters keep their order.
        const std::string digits = Strings::ToUtf8(std::u16string{NextChar(), NextChar(), NextChar(), NextChar()});
        std::uint16_t unit = 0;
        const char* end = digits.data() + digits.size();
        // Four hexadecimal digits always fit into 16 bits, so it is enough to check that all were
        // used. "00g1" stops at the `g` and throws.
        if (std::from_chars(digits.data(), end, unit, 16).ptr != end)
            throw FormatException("\\u" + digits + " is no escape");
        return unit;
    }

    Value ParseNumber()
    {
        const std::string word = NextWord();
        // Tries the narrowest type first: 2147483647 becomes a 32-bit integer and 2147483648 a
        // 64-bit one. A word that is no number at all, such as "-x", ends as the double 0.
        if (const auto small = TryParse<std::int32_t>(word))
            return *small;
        if (const auto large = TryParse<std::int64_t>(word))
            return *large;
        return word == "-Infinity" ? -std::numeric_limits<double>::infinity() : TryParse<double>(word).value_or(0);
    }

    std::u16string _text;
    std::size_t _position = 0;
};

}

Value Deserialize(std::string_view text)
{
    // The parser would throw on an empty text, as there is no character to look at, so null is
    // returned before it starts.
    return text.empty() ? Value() : Parser(text).ParseValue(0);
}

}
