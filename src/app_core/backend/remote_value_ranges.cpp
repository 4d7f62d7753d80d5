/*
 * Checks remote texts against rules that name places inside a value and say what may stand there.
 * The constructor turns a JSON object into limits, each either a number range or a set of texts
 * taken from another key, and `Add` merges the rules of several files. `Fault` finds the key's
 * rule, walks each limit's path with `Visit` and returns the first breach as a message.
 */
#include "app_core/backend/remote_value_ranges.h"

#include "runtime/format.h"
#include "runtime/strings.h"

#include <algorithm>
#include <span>

namespace Tumbletile
{

namespace
{

/// Calls `visit` on every value that the path leads to. Lists are entered at every step, and "*" is every member of
/// an object; a member that is not there leads nowhere.
void Visit(const Json& node, std::span<const std::string> steps, const std::function<void(const Json&)>& visit)
{
    // This comes before the test for the path's end, so a list is never passed to `visit` itself:
    // the path a on {"a": [1, [2, 3]]} visits 1, 2 and 3.
    if (node.IsArray())
    {
        for (const Json& item : node.Items())
            Visit(item, steps, visit);
        return;
    }
    if (steps.empty())
        return visit(node);
    if (steps.front() == "*" && node.IsObject())
    {
        for (const auto& [name, value] : node.Members())
            Visit(value, steps.subspan(1), visit);
    }
    else if (const Json* member = node.Find(steps.front()))
        Visit(*member, steps.subspan(1), visit);
}

std::vector<std::string> StepsOf(std::string_view path)
{
    // Empty steps are dropped, so an empty path has none and leads to the whole value.
    return Strings::Split(path, '.', Strings::SplitOptions::RemoveEmpty);
}

/// A text that is no JSON stands for itself, as a remote text does.
Json ValueOf(const std::string& text)
{
    // The text 5 becomes a number, and the text gold, which does not parse, a string.
    return Json::TryParse(text).value_or(Json(text));
}

}

RemoteValueRanges::RemoteValueRanges(const Json& rules)
{
    for (const auto& [key, rule] : rules.Members())
    {
        if (!rule.IsObject())
            throw JsonException(key + ": expected an object of paths and their limits");
        std::vector<Limit> limits;
        for (const auto& [path, limit] : rule.Members())
        {
            Limit entry;
            entry.path = path;
            // Both ends are inclusive and the lowest comes first: with [10, 1] no number would
            // pass.
            if (limit.IsArray() && limit.Size() == 2)
                entry.number = {limit.At(0).AsDouble(), limit.At(1).AsDouble()};
            else if (const Json* in = limit.Find("in"); in && limit.Contains("at"))
            {
                entry.inKey = in->AsString();
                const Json& at = *limit.Find("at");
                for (const Json& among : at.IsArray() ? at.Items() : std::vector<Json>{at})
                    entry.among.push_back(among.AsString());
            }
            else
                throw JsonException(key + "." + path + ": expected [lowest, highest], or \"in\" a key \"at\" paths");
            limits.push_back(std::move(entry));
        }
        _rules.emplace_back(key, std::move(limits));
    }
}

void RemoteValueRanges::Add(const RemoteValueRanges& other)
{
    for (const auto& rule : other._rules)
    {
        // Removing the earlier entry keeps one rule to a key, which `Fault` relies on, as it stops
        // at the first match.
        std::erase_if(_rules, [&](const auto& mine) { return mine.first == rule.first; });
        _rules.push_back(rule);
    }
}

std::vector<std::string> RemoteValueRanges::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, limits] : _rules)
        keys.push_back(key);
    return keys;
}

std::optional<std::string> RemoteValueRanges::Fault(std::string_view key, const std::string& text,
                                                    const Reader& read) const
{
    const auto rule = std::ranges::find(_rules, key, [](const auto& entry) { return std::string_view(entry.first); });
    if (rule == _rules.end())
        return std::nullopt;
    const Json value = ValueOf(text);
    std::optional<std::string> fault;
    for (const Limit& limit : rule->second)
    {
        const std::string where = limit.path.empty() ? std::string(key) : std::string(key) + "." + limit.path;
        std::vector<std::string> known;
        for (const std::string& among : limit.among)
        {
            // Collects the ids that the other key holds at this moment. Empty ones are left out,
            // so an empty text at the limit's path is a fault.
            Visit(ValueOf(read(*limit.inKey)), StepsOf(among), [&](const Json& id) {
                if (id.IsString() && !id.AsString().empty())
                    known.push_back(id.AsString());
            });
        }
        // A path that leads nowhere visits nothing and so breaks nothing. After the first fault
        // the remaining visits return at once.
        Visit(value, StepsOf(limit.path), [&](const Json& found) {
            if (fault)
                return;
            if (limit.number && found.IsNumber())
            {
                const auto [lowest, highest] = *limit.number;
                // The negated test makes a NaN fail too. Against [1, 10], 12 is a fault and 10 is
                // not.
                if (const double number = found.AsDouble(); !(number >= lowest && number <= highest))
                    fault = Format("{0} is {1}, out of its range {2} to {3}", where, found.ToString(), lowest, highest);
            }
            else if (limit.inKey && (!found.IsString() || std::ranges::find(known, found.AsString()) == known.end()))
                fault = Format("{0} is {1}, which is no product of {2}", where, found.ToString(), *limit.inKey);
        });
        if (fault)
            return fault;
    }
    return std::nullopt;
}

}
