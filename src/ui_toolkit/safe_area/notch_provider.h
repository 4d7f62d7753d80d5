#pragma once

#include <memory>
#include <optional>

namespace Tumbletile
{

class JsonFields;

/// Knows how many pixels are covered at each edge of the screen.
class INotchProvider
{
public:
    virtual ~INotchProvider() = default;

    virtual float TopNotchHeight() const = 0;
    virtual float BottomNotchHeight() const = 0;
    virtual float LeftNotchWidth() const = 0;
    virtual float RightNotchWidth() const = 0;
};

/// Takes the insets from the engine's safe area.
class SafeAreaProvider final : public INotchProvider
{
public:
    float TopNotchHeight() const override;
    float BottomNotchHeight() const override;
    float LeftNotchWidth() const override;
    float RightNotchWidth() const override;
};

/// The insets of a device that is held upright.
struct RawNotchData
{
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    void Fields(JsonFields& field);
};

/// Takes the insets from notches.json in the data folder, and turns them with the screen.
class RawDataProvider final : public INotchProvider
{
public:
    RawDataProvider();

    bool IsInitialized() const { return _rawNotchData.has_value(); }

    float TopNotchHeight() const override { return Turned().top; }
    float BottomNotchHeight() const override { return Turned().bottom; }
    float LeftNotchWidth() const override { return Turned().left; }
    float RightNotchWidth() const override { return Turned().right; }

private:
    RawNotchData Turned() const;

    std::optional<RawNotchData> _rawNotchData;
};

/// The file counts only in the editor.
std::unique_ptr<INotchProvider> CreateNotchProvider();

}
