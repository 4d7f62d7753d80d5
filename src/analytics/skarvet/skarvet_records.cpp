/*
 * Holds a field table for each event record and the base code that stores, checks and writes
 * values by it. One index, the bit, picks a field's table entry, its value and its place in the
 * mask of given fields. Values come in through Set; Queue and TransmitWithResponse then call the
 * virtual Fill, and its completion writes the JSON and hands it to the client. The checks only log
 * and never hold a record back. The client-init record overrides Fill to wait for two answers from
 * the device, running itself again after each.
 */
#include "analytics/skarvet/skarvet_records.h"

#include "analytics/skarvet/skarvet.h"
#include "analytics/skarvet/skarvet_defaults.h"
#include "foundation/core/json/lenient_json.h"
#include "foundation/core/singletons/main_thread_dispatcher.h"
#include "runtime/format.h"

#include <array>

namespace Tumbletile::SkarvetEvents
{

namespace
{

using enum FieldKind;

// An entry's position must equal the bit of the matching `Field` constant in the header: Country
// is entry 0 and `Field{0}`. Moving one without the other would send a value under another field's
// key. The kind must match the constant's type as well, because Get reads the value by that type.
constexpr std::array InitFields{
    FieldSpec{"Country", "country", String, false, 10},
    FieldSpec{"Platform", "platform", String, true},
};
constexpr std::array SessionFields{
    FieldSpec{"LevelIndex", "level_index", Int32, true},
    FieldSpec{"SessionLength", "session_length", Int64, true},
};
constexpr std::array AdRevenueFields{
    FieldSpec{"AdType", "ad_type", String, true, 50},
    FieldSpec{"LocalCurrency", "local_currency", String, true, 10},
    FieldSpec{"Mediation", "mediation", String, true, 50},
    FieldSpec{"MicrosValue", "micros_value", Int64, true},
    FieldSpec{"Network", "network", String, false, 50},
    FieldSpec{"UserEngagementTimeMs", "user_engagement_time_ms", Int64, true},
};
// Two entries share a line here; the bits run along each line, so Campaign is 1 and Keywords is 2.
constexpr std::array AttributionFields{
    FieldSpec{"Adset", "adset", String, false, 256},       FieldSpec{"Campaign", "campaign", String, true, 256},
    FieldSpec{"Keywords", "keywords", String, false, 256}, FieldSpec{"MediaSource", "media_source", String, true, 256},
    FieldSpec{"SiteId", "site_id", String, false, 256},
};
// The client fills these itself, so none is checked.
constexpr std::array ClientInitFields{
    FieldSpec{"AdvertisingTrackingEnabled", "advertising_tracking_enabled", Bool},
    FieldSpec{"BundleId", "bundle_id", String},
    FieldSpec{"ClientGameVersion", "client_game_version", String},
    FieldSpec{"ClientModuleVersion", "client_module_version", String},
    FieldSpec{"DeviceArchitecture", "device_architecture", String},
    FieldSpec{"DeviceDisplayHeight", "device_display_height", Double},
    FieldSpec{"DeviceDisplayWidth", "device_display_width", Double},
    FieldSpec{"DeviceId", "device_id", String},
    FieldSpec{"DeviceLanguage", "device_language", String},
    FieldSpec{"DeviceName", "device_name", String},
    FieldSpec{"DeviceNrCores", "device_nr_cores", Int32},
    FieldSpec{"DeviceRam", "device_ram", Int64},
    FieldSpec{"OsVersion", "os_version", String},
    FieldSpec{"Platform", "platform", String},
    FieldSpec{"Timezone", "timezone", String},
    FieldSpec{"VendorId", "vendor_id", String},
};
constexpr std::array ClientInitExtendedFields{
    FieldSpec{"AbTest", "ab_test", String, true, 50},
    FieldSpec{"AbTestGroup", "ab_test_group", String, true, 50},
};
constexpr std::array InAppPurchaseFields{
    FieldSpec{"InAppPurchaseEventId", "in_app_purchase_event_id", String, false, 256},
    FieldSpec{"LevelIndex", "level_index", Int32, true},
    FieldSpec{"LocalCurrency", "local_currency", String, true, 10},
    FieldSpec{"LocalPrice", "local_price", String, true, 50},
    FieldSpec{"ProductFamily", "product_family", String, true, 256},
    FieldSpec{"ProductId", "product_id", String, true, 256},
    FieldSpec{"ProductSubFamily", "product_sub_family", String, true, 256},
    FieldSpec{"PurchaseValue", "purchase_value", Double},
    FieldSpec{"Receipt", "receipt", String, true, 5000},
    FieldSpec{"SignedReceipt", "signed_receipt", String, false, 2000},
    FieldSpec{"StoreId", "store_id", String, true, 256},
    FieldSpec{"TransactionId", "transaction_id", String, false, 5000},
};
constexpr std::array InterstitialFields{
    FieldSpec{"Network", "network", String, false, 50},
    FieldSpec{"Type", "type", String, true, 50},
    FieldSpec{"Value", "value", Double},
};
constexpr std::array MatchFields{
    FieldSpec{"GameMode", "game_mode", String, true, 50},
    FieldSpec{"LevelIndex", "level_index", Int32, true},
    FieldSpec{"Score", "score", Int32, true},
    FieldSpec{"UserEngagementTimeMs", "user_engagement_time_ms", Int64, true},
};
// Without a score the engagement time sits at bit 2, against bit 3 in MatchFields, so the
// constants of the two records are not interchangeable.
constexpr std::array MatchStartFields{
    FieldSpec{"GameMode", "game_mode", String, true, 50},
    FieldSpec{"LevelIndex", "level_index", Int32, true},
    FieldSpec{"UserEngagementTimeMs", "user_engagement_time_ms", Int64, true},
};
constexpr std::array RewardedVideoFields{
    FieldSpec{"Network", "network", String, false, 50},
    FieldSpec{"PlacementName", "placement_name", String, false, 50},
    FieldSpec{"Value", "value", Double},
};

/// The length of UTF-8 text as UTF-16 counts it: code points beyond the first plane take two units.
std::size_t Utf16Length(std::string_view text)
{
    std::size_t units = 0;
    for (const char byte : text)
    {
        // Plain `char` may be signed; without the cast, bytes from 0x80 up could be negative and
        // fail the comparison with 0xF0.
        const auto value = static_cast<unsigned char>(byte);
        // Continuation bytes (10xxxxxx) add nothing, so each code point is counted at its lead
        // byte. The bytes C3 A9 give 1 unit; F0 9F 98 80, a four-byte sequence, gives 2.
        if ((value & 0xC0) != 0x80)
            units += value >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Gives each slot the right alternative of the variant from the start, so Get on a field that was
// never set returns a zero or empty value instead of throwing.
FieldValue EmptyValue(FieldKind kind)
{
    switch (kind)
    {
    case String:
        return std::string();
    case Int32:
        return std::int32_t{0};
    case Int64:
        return std::int64_t{0};
    case Double:
        return 0.0;
    case Bool:
        return false;
    }
    return std::string();
}

std::string JsonOf(const FieldValue& value)
{
    namespace CoreJson = Tarvella::Core::Json;
    return std::visit([](const auto& held) { return CoreJson::Serialize(CoreJson::Value(held)); }, value);
}

SkarvetLogger& Logger()
{
    return Skarvet::Instance().Logger();
}

}

// The table is referred to, not copied, so it must outlive the record; the constant tables above
// do. The mask has 64 bits, which limits a table to 64 fields.
SkarvetRecord::SkarvetRecord(std::string eventType, std::span<const FieldSpec> fields)
    : _eventType(std::move(eventType)), _fields(fields)
{
    _values.reserve(fields.size());
    for (const FieldSpec& field : fields)
        _values.push_back(EmptyValue(field.kind));
}

void SkarvetRecord::Set(Field<std::string> field, std::string_view value)
{
    const FieldSpec& spec = _fields[field.bit];
    // An empty text changes neither the value nor the mask: an earlier value stays, and a field
    // that had none is left out of the JSON.
    if (value.empty())
    {
        if (spec.isRequired)
            Logger().Error(Format("Field '{0}' is required, it cannot be set as empty string. Empty string values "
                                  "are omitted from transmission",
                                  spec.property));
        return;
    }
    SetValue(field.bit, std::string(value));
}

void SkarvetRecord::SetValue(int bit, FieldValue value)
{
    // Only a warning: the later value wins.
    if ((_wasSet >> bit) & 1)
        Logger().Warning(Format("Field '{0}' was already set, overwriting", _fields[bit].property));
    Force(bit, std::move(value));
}

void SkarvetRecord::Force(int bit, FieldValue value)
{
    // `at` throws on a bit outside the table before the mask is touched, so the mask marks only
    // slots that exist. Bit 3 adds 8 to it.
    _values.at(bit) = std::move(value);
    _wasSet |= std::uint64_t{1} << bit;
}

void SkarvetRecord::CheckFields() const
{
    for (std::size_t bit = 0; bit < _fields.size(); ++bit)
    {
        const FieldSpec& spec = _fields[bit];
        if (spec.isRequired && !((_wasSet >> bit) & 1))
            Logger().Warning(Format("Field '{0}' is required but wasn't set", spec.property));
        // Null for numbers and flags, so a length limit applies to texts alone. With a limit of
        // 10, a text of 10 units passes and one of 11 is warned about, yet it is still sent uncut.
        const auto* text = std::get_if<std::string>(&_values[bit]);
        if (spec.maxLength > 0 && text && Utf16Length(*text) > spec.maxLength)
            Logger().Warning(Format("Field '{0}' is too big, maximum size is {1}", spec.property, spec.maxLength));
    }
}

void SkarvetRecord::Fill(std::function<void()> completion)
{
    // The completion runs before this returns, whatever the checks found.
    CheckFields();
    completion();
}

std::string SkarvetRecord::Serialize() const
{
    std::string members;
    for (std::size_t bit = 0; bit < _fields.size(); ++bit)
    {
        if (!((_wasSet >> bit) & 1))
            continue;
        // The comma goes before every member but the first one written, so skipped fields leave no
        // stray commas. A session with only its length set to 1500 gives `"session_length":1500`.
        if (!members.empty())
            members += ',';
        members += '"';
        members += _fields[bit].key;
        members += "\":";
        members += JsonOf(_values[bit]);
    }
    return members;
}

void SkarvetRecord::Queue()
{
    // Serialising inside the completion picks up the values that Fill adds. The bare `this` holds
    // because the base Fill calls back before returning, and the client-init one keeps a shared
    // pointer to the record until its answers are in.
    Fill([this] { Skarvet::Instance().Queue(_eventType, "{" + Serialize() + "}"); });
}

bool SkarvetRecord::MaybeQueue(unsigned queuePercentage)
{
    // Decided before Fill, so a record that is not chosen is neither completed nor checked and
    // logs no warnings.
    const bool shouldQueue = Skarvet::Instance().ShouldQueue(queuePercentage);
    if (shouldQueue)
        Queue();
    return shouldQueue;
}

void SkarvetRecord::TransmitWithResponse(std::function<void(const SkarvetTransmitResponse&)> callback)
{
    // Takes the same path as Queue, with the callback stored in the completion, so it is still
    // there if Fill finishes later.
    Fill([this, callback = std::move(callback)] {
        Skarvet::Instance().TransmitWithResponse(_eventType, "{" + Serialize() + "}", callback);
    });
}

Init::Init() : SkarvetRecord("init", InitFields) {}

void Init::Fill(std::function<void()> completion)
{
    // Comes before the base checks, which would otherwise warn that the required platform is
    // missing. A platform set by the caller is kept.
    if (!IsSet(Platform))
        Set(Platform, SkarvetDefaults::Platform());
    SkarvetRecord::Fill(std::move(completion));
}

Session::Session() : SkarvetRecord("session", SessionFields) {}
AdRevenue::AdRevenue() : SkarvetRecord("ad_revenue", AdRevenueFields) {}
Attribution::Attribution() : SkarvetRecord("attribution", AttributionFields) {}
ClientInit::ClientInit() : SkarvetRecord("client_init", ClientInitFields) {}
ClientInitExtended::ClientInitExtended() : SkarvetRecord("client_init_extended", ClientInitExtendedFields) {}
InAppPurchase::InAppPurchase() : SkarvetRecord("in_app_purchase", InAppPurchaseFields) {}
Interstitial::Interstitial() : SkarvetRecord("interstitial", InterstitialFields) {}
Match::Match() : SkarvetRecord("match", MatchFields) {}
MatchStart::MatchStart() : SkarvetRecord("match_start", MatchStartFields) {}
RewardedVideo::RewardedVideo() : SkarvetRecord("rewarded_video", RewardedVideoFields) {}

void ClientInit::FillFromDeviceFacts()
{
    namespace Facts = SkarvetDefaults;
    // Reads a fact only while its field is unset. Fill comes through here again after each answer,
    // and this spares both a second reading and the warning about overwriting. A fact that came
    // back as empty text stays unset and is read again.
    const auto fill = [this](auto field, auto read) {
        if (!IsSet(field))
            Set(field, read());
    };
    fill(BundleId, Facts::BundleId);
    fill(ClientGameVersion, Facts::ClientGameVersion);
    fill(ClientModuleVersion, Facts::ClientModuleVersion);
    fill(DeviceArchitecture, Facts::DeviceArchitecture);
    fill(DeviceDisplayHeight, Facts::DeviceDisplayHeight);
    fill(DeviceDisplayWidth, Facts::DeviceDisplayWidth);
    fill(DeviceLanguage, Facts::DeviceLanguage);
    fill(DeviceName, Facts::DeviceName);
    fill(DeviceNrCores, Facts::DeviceNrCores);
    fill(DeviceRam, Facts::DeviceRam);
    fill(OsVersion, Facts::OsVersion);
    fill(Platform, Facts::Platform);
    fill(Timezone, Facts::Timezone);
    fill(VendorId, Facts::VendorId);
}

// Runs up to three times: the first pass asks about tracking, the second asks for the device id,
// and the last calls the completion. A value the caller has already set saves its pass. The base
// Fill is not called, so CheckFields does not run for this record.
void ClientInit::Fill(std::function<void()> completion)
{
    namespace Dispatcher = Tarvella::Core::MainThreadDispatcher;
    FillFromDeviceFacts();
    // Throws unless a `shared_ptr` already owns the record. The callbacks hold this pointer, so
    // the record lives on even if its maker lets go while the device is answering.
    auto self = shared_from_this();
    if (!IsSet(AdvertisingTrackingEnabled) && !_askedForTracking)
    {
        _askedForTracking = true;
        SkarvetDefaults::AdvertisingTrackingEnabled([self, completion](bool isEnabled) {
            // Storing the answer and starting the next pass both go through the dispatcher,
            // because the record has no lock of its own.
            Dispatcher::Invoke(
                [self, completion, isEnabled] {
                    self->Set(AdvertisingTrackingEnabled, isEnabled);
                    self->Fill(completion);
                },
                false);
        });
        return;
    }
    if (!IsSet(DeviceId) && !_askedForDeviceId)
    {
        _askedForDeviceId = true;
        // An empty identifier needs Force: Set would drop it and the member would be missing from
        // the JSON, while Force marks the bit and `device_id` goes out as empty text.
        SkarvetDefaults::DeviceId([self, completion](std::string identifier) {
            Dispatcher::Invoke(
                [self, completion, identifier = std::move(identifier)] {
                    // Without an advertising identifier the record goes out with an empty one, once.
                    if (identifier.empty())
                        self->Force(DeviceId.bit, std::string());
                    else
                        self->Set(DeviceId, identifier);
                    // Either branch has set the bit by now, so the next pass goes past this
                    // question.
                    self->Fill(completion);
                },
                false);
        });
        return;
    }
    // Reached within the first call when both answers were set beforehand, otherwise in the pass
    // that follows the last answer.
    completion();
}

}
