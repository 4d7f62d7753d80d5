#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Tumbletile
{

/// Where `DataCache` keeps its values. An absent key reads as the empty text or 0.
class IDataCacheStorage
{
public:
    virtual ~IDataCacheStorage() = default;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;

    /// Kept as decimal text; one that is no number reads as 0.
    void SetLong(std::string_view key, std::int64_t value);
    std::int64_t GetLong(std::string_view key) const;
};

/// The storage in the engine's preference store.
class DataCacheStoragePrefs final : public IDataCacheStorage
{
public:
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override;
};

/// A storage that lives in memory only.
class DataCacheStorageDict final : public IDataCacheStorage
{
public:
    void SetString(std::string_view key, std::string_view value) override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    int GetInt(std::string_view key) const override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override {}

private:
    std::map<std::string, std::string, std::less<>> _data;
};

}
