#pragma once

#include "analytics/custom_events/data.h"
#include "analytics/custom_events/legacy/legacy_rules.h"

/// Builds the current record and rules from the legacy files and preferences. No start-up step calls it.
namespace Tumbletile::CustomEvents::Converter
{

constexpr int ObsoletFormatVersion = 0;

bool HasObsoleteData();

/// Nothing when there is neither a current record nor a legacy one.
std::optional<int> GetVersion();
bool HasToBeConverted();

/// These give nothing when there is nothing to convert, or after logging a failure.
std::optional<Data> ConvertToTheLatestVersion();
std::optional<Data> ConvertFromObsoletDataToLatest();

/// The legacy rules, each with whether it has been sent. Rules of one name are merged.
OrderedMap<ComposedRule, bool> ConvertConditions();
ComposedRule ConverComposedRule(const OldZQCustomEvents::ZQComposedRule& old);

void ClearObsoletData();

}
