#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Tumbletile
{
class Skarvet;
struct SkarvetTransmitResponse;
}

/// The typed event records of the analytics service. A record is filled, checked, written as JSON members and handed
/// to the client once; nothing keeps it.
namespace Tumbletile::SkarvetEvents
{

enum class FieldKind
{
    String,
    Int32,
    Int64,
    Double,
    Bool,
};

/// One field of a record, at its bit. The bits follow the alphabetical order of the properties.
struct FieldSpec
{
    std::string_view property;
    std::string_view key;
    FieldKind kind;
    bool isRequired = false;
    /// In UTF-16 code units; only warned about. 0 for none.
    std::size_t maxLength = 0;
};

/// Names a field of a record and the type of its value: `record.Set(AdRevenue::AdType, "banner")`.
template <class T>
struct Field
{
    int bit;
};

using FieldValue = std::variant<std::string, std::int32_t, std::int64_t, double, bool>;

/// The base of every record: its values, the mask of those that were given, the checks and the JSON members.
class SkarvetRecord
{
public:
    virtual ~SkarvetRecord() = default;

    const std::string& EventType() const { return _eventType; }
    std::uint64_t WasSet() const { return _wasSet; }

    template <class T>
    bool IsSet(Field<T> field) const
    {
        return (_wasSet >> field.bit) & 1;
    }

    template <class T>
    const T& Get(Field<T> field) const
    {
        return std::get<T>(_values.at(field.bit));
    }

    /// An empty text in a required field is refused with an error and in an optional one ignored; setting a field
    /// twice warns.
    void Set(Field<std::string> field, std::string_view value);
    void Set(Field<std::int32_t> field, std::int32_t value) { SetValue(field.bit, value); }
    void Set(Field<std::int64_t> field, std::int64_t value) { SetValue(field.bit, value); }
    void Set(Field<double> field, double value) { SetValue(field.bit, value); }
    void Set(Field<bool> field, bool value) { SetValue(field.bit, value); }

    /// Completes and checks the record, then calls back once: at once, or for the client-init record on the main
    /// thread after the device has answered.
    virtual void Fill(std::function<void()> completion);

    /// The members without the braces, in bit order; fields not given are left out.
    std::string Serialize() const;

    void Queue();
    /// Queues it with that chance in percent. True when it was queued.
    bool MaybeQueue(unsigned queuePercentage);
    void TransmitWithResponse(std::function<void(const SkarvetTransmitResponse&)> callback);

protected:
    SkarvetRecord(std::string eventType, std::span<const FieldSpec> fields);

    /// The warnings of the fields that are required and missing, and of those that are too long.
    void CheckFields() const;
    void SetValue(int bit, FieldValue value);
    /// Gives a field its value without any check.
    void Force(int bit, FieldValue value);

    std::span<const FieldSpec> Fields() const { return _fields; }

private:
    std::string _eventType;
    std::span<const FieldSpec> _fields;
    std::vector<FieldValue> _values;
    std::uint64_t _wasSet = 0;
};

class Init final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> Country{0};
    static constexpr Field<std::string> Platform{1};

    Init();
    void Fill(std::function<void()> completion) override;
};

class Session final : public SkarvetRecord
{
public:
    static constexpr Field<std::int32_t> LevelIndex{0};
    static constexpr Field<std::int64_t> SessionLength{1};

    Session();
};

class AdRevenue final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> AdType{0};
    static constexpr Field<std::string> LocalCurrency{1};
    static constexpr Field<std::string> Mediation{2};
    static constexpr Field<std::int64_t> MicrosValue{3};
    static constexpr Field<std::string> Network{4};
    static constexpr Field<std::int64_t> UserEngagementTimeMs{5};

    AdRevenue();
};

class Attribution final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> Adset{0};
    static constexpr Field<std::string> Campaign{1};
    static constexpr Field<std::string> Keywords{2};
    static constexpr Field<std::string> MediaSource{3};
    static constexpr Field<std::string> SiteId{4};

    Attribution();
};

/// Filled by the client from the device's facts, partly on workers; keep it in a `shared_ptr` while it fills.
class ClientInit final : public SkarvetRecord, public std::enable_shared_from_this<ClientInit>
{
public:
    static constexpr Field<bool> AdvertisingTrackingEnabled{0};
    static constexpr Field<std::string> BundleId{1};
    static constexpr Field<std::string> ClientGameVersion{2};
    static constexpr Field<std::string> ClientModuleVersion{3};
    static constexpr Field<std::string> DeviceArchitecture{4};
    static constexpr Field<double> DeviceDisplayHeight{5};
    static constexpr Field<double> DeviceDisplayWidth{6};
    static constexpr Field<std::string> DeviceId{7};
    static constexpr Field<std::string> DeviceLanguage{8};
    static constexpr Field<std::string> DeviceName{9};
    static constexpr Field<std::int32_t> DeviceNrCores{10};
    static constexpr Field<std::int64_t> DeviceRam{11};
    static constexpr Field<std::string> OsVersion{12};
    static constexpr Field<std::string> Platform{13};
    static constexpr Field<std::string> Timezone{14};
    static constexpr Field<std::string> VendorId{15};

    ClientInit();
    void Fill(std::function<void()> completion) override;

private:
    void FillFromDeviceFacts();

    /// The device is asked once for each: a device without an advertising identifier gets an empty one.
    bool _askedForTracking = false;
    bool _askedForDeviceId = false;
};

class ClientInitExtended final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> AbTest{0};
    static constexpr Field<std::string> AbTestGroup{1};

    ClientInitExtended();
};

/// Never log it: it carries the receipts.
class InAppPurchase final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> InAppPurchaseEventId{0};
    static constexpr Field<std::int32_t> LevelIndex{1};
    static constexpr Field<std::string> LocalCurrency{2};
    static constexpr Field<std::string> LocalPrice{3};
    static constexpr Field<std::string> ProductFamily{4};
    static constexpr Field<std::string> ProductId{5};
    static constexpr Field<std::string> ProductSubFamily{6};
    static constexpr Field<double> PurchaseValue{7};
    static constexpr Field<std::string> Receipt{8};
    static constexpr Field<std::string> SignedReceipt{9};
    static constexpr Field<std::string> StoreId{10};
    static constexpr Field<std::string> TransactionId{11};

    InAppPurchase();
};

class Interstitial final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> Network{0};
    static constexpr Field<std::string> Type{1};
    static constexpr Field<double> Value{2};

    Interstitial();
};

class Match final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> GameMode{0};
    static constexpr Field<std::int32_t> LevelIndex{1};
    static constexpr Field<std::int32_t> Score{2};
    static constexpr Field<std::int64_t> UserEngagementTimeMs{3};

    Match();
};

class MatchStart final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> GameMode{0};
    static constexpr Field<std::int32_t> LevelIndex{1};
    static constexpr Field<std::int64_t> UserEngagementTimeMs{2};

    MatchStart();
};

class RewardedVideo final : public SkarvetRecord
{
public:
    static constexpr Field<std::string> Network{0};
    static constexpr Field<std::string> PlacementName{1};
    static constexpr Field<double> Value{2};

    RewardedVideo();
};

}
