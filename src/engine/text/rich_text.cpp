/*
 * Splits marked-up text into plain UTF-8 and a row of runs that say how each stretch looks. The
 * bytes are repaired first, then a parser walks them, taking one tag or one stretch of text at a
 * time. An accepted tag changes the stack of open tags, or adds a break or a picture; a refused
 * one goes through as text. Each stretch works out its look by applying the open tags afresh,
 * outermost first. Registered sprites live in one map that all texts share.
 */
#include "engine/text/rich_text.h"

#include "engine/render/owned.h"

#include <glib.h>

#include <algorithm>
#include <charconv>
#include <map>

namespace Tumbletile
{

namespace
{

constexpr std::string_view SpritePlaceholder = "\uFFFC";
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 20;

/// What stands between the angle brackets.
struct Tag
{
    std::string name;
    // A view into the text being parsed, which must outlive the tag while it is open.
    std::string_view value = {};
};

std::map<std::string, Sprite, std::less<>>& RegisteredSprites()
{
    static std::map<std::string, Sprite, std::less<>> sprites;
    return sprites;
}

std::string ValidUtf8(std::string_view text)
{
    if (text.empty())
        return {};
    // Given a length, GLib replaces NUL bytes too, so the C string copied out here is not cut at
    // one.
    return Own<g_free>(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()))).get();
}

std::string_view Unquoted(std::string_view value)
{
    const bool isQuoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

Tag ReadTag(std::string_view content)
{
    if (content.starts_with('#'))
        return {"color", content};
    const std::size_t equals = content.find('=');
    // The split is at the first equals sign, so sprite name="coin" gives the name "sprite name"
    // and the value "coin".
    Tag tag = {std::string(content.substr(0, equals))};
    std::ranges::transform(tag.name, tag.name.begin(), g_ascii_tolower);
    if (equals != std::string_view::npos)
        tag.value = Unquoted(content.substr(equals + 1));
    return tag;
}

std::optional<float> ReadScale(std::string_view value, float baseSize)
{
    // With a base size of 40, "60" gives 1.5, "120%" gives 1.2, "+4" gives 1.1 and "-4" gives 0.9.
    // The plus is dropped because from_chars refuses it; the minus stays as the number's sign.
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    if (value.starts_with('+'))
        value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    const std::string_view unit = value.substr(end - value.data());
    if (error != std::errc{} || !std::isfinite(number) || !(unit.empty() || unit == "%" || unit == "px"))
        return std::nullopt;
    const float scale = number / (unit == "%" ? 100 : std::max(baseSize, 0.001f)) + (isRelative ? 1 : 0);
    return Math::Clamp(scale, SmallestScale, LargestScale);
}

Sprite FindSprite(std::string_view name)
{
    if (const auto found = RegisteredSprites().find(name); found != RegisteredSprites().end())
        return found->second;
    const Sprite sprite = Sprite::Find(name);
    return sprite ? sprite : Sprite::Find("icons/" + std::string(name));
}

/// Turns text and tags into runs, keeping the stack of open tags.
class Parser
{
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    RichText Parse(std::string_view text)
    {
        while (!text.empty())
        {
            // This search and the one for plain text start past the first character. A refused
            // bracket is thus taken as text, at least one character goes each round, and the loop
            // ends.
            const std::size_t end = text.find_first_of("<>", 1);
            const bool isTag = text[0] == '<' && end != std::string_view::npos && text[end] == '>';
            if (isTag && Accept(ReadTag(text.substr(1, end - 1))))
            {
                text.remove_prefix(end + 1);
                continue;
            }
            const std::string_view plain = text.substr(0, text.find('<', 1));
            Append(plain);
            text.remove_prefix(plain.size());
        }
        return std::move(_result);
    }

private:
    bool Accept(Tag tag)
    {
        if (tag.name.starts_with('/'))
            return Close(tag.name.substr(1));
        if (tag.name == "br" || tag.name == "br/")
        {
            Append("\n");
            return true;
        }
        if (tag.name == "sprite" || tag.name == "sprite name" || tag.name == "sprite index")
            return AppendSprite(FindSprite(tag.value));

        // Tried on a blank run first, so that the stack holds nothing but tags that apply and
        // Append can ignore the answer.
        RichText::Run trial;
        if (!Apply(tag, trial))
            return false;
        _open.push_back(std::move(tag));
        return true;
    }

    bool Close(const std::string& name)
    {
        // The innermost tag of that name goes and later ones stay open: after opening b, then i,
        // then closing b, text is still italic.
        const auto last = std::ranges::find(_open.rbegin(), _open.rend(), name, &Tag::name);
        if (last == _open.rend())
            return false;
        _open.erase(std::next(last).base());
        return true;
    }

    /// False when the tag is unknown or its value makes no sense.
    bool Apply(const Tag& tag, RichText::Run& run) const
    {
        if (tag.name == "color")
        {
            run.color = Color::Parse(tag.value);
            return run.color.has_value();
        }
        if (tag.name == "size")
        {
            // An inner size replaces the outer one: 50% inside 200% gives 0.5, not 1.
            const std::optional<float> scale = ReadScale(tag.value, _baseSize);
            run.scale = scale.value_or(1);
            return scale.has_value();
        }
        if (tag.name == "link")
        {
            run.link = tag.value;
            return true;
        }
        run.bold |= tag.name == "b";
        run.italic |= tag.name == "i";
        run.underline |= tag.name == "u";
        run.strikethrough |= tag.name == "s";
        // On a blank run an unknown name leaves all four flags off, and so is refused.
        return tag.value.empty() && (run.bold || run.italic || run.underline || run.strikethrough);
    }

    bool AppendSprite(const Sprite& sprite)
    {
        if (!sprite)
            return false;
        Append(SpritePlaceholder);
        _result.runs.back().sprite = sprite;
        return true;
    }

    void Append(std::string_view plain)
    {
        // Runs follow each other without gaps in text order, which the shaper's RunAt needs for
        // its binary search.
        RichText::Run run = {.begin = static_cast<int>(_result.plain.size())};
        _result.plain += plain;
        run.end = static_cast<int>(_result.plain.size());
        for (const Tag& tag : _open)
            Apply(tag, run);
        _result.runs.push_back(std::move(run));
    }

    float _baseSize;
    std::vector<Tag> _open;
    RichText _result;
};

}

RichText RichText::Parse(std::string_view text, float baseSize)
{
    return Parser(baseSize).Parse(ValidUtf8(text));
}

RichText RichText::Literal(std::string_view text)
{
    std::string plain = ValidUtf8(text);
    const Run whole = {.end = static_cast<int>(plain.size())};
    return {std::move(plain), {whole}};
}

void RichText::RegisterSprite(std::string name, Sprite sprite)
{
    RegisteredSprites().insert_or_assign(std::move(name), std::move(sprite));
}

}
