/*
 * Maps the state of an ad kind to one of four answers through eight small classes that differ only
 * in name, answer and condition. `FactoryHandler` funnels the four typed requests into one shared
 * `Handle`, and the macro near the end stamps out the classes. Order carries meaning: later
 * conditions rely on earlier handlers having claimed their cases, so a new handler needs a place
 * in `Chain` as well as a line here.
 */
#pragma once

#include "ads/mediation/factory_data.h"

#include <string_view>

/// The chain that decides what a kind's unit must become. Each handler tests one combination of three facts (whether
/// the kind is allowed, whether it has an ad-unit id, which unit it has now) and either answers or passes the request
/// to the next one.

namespace Tumbletile
{

// A link of the chain. It has one method for each ad kind because the data and unit types differ,
// and virtual methods cannot be templates.
class AFactoryHandler
{
public:
    virtual ~AFactoryHandler() = default;

    /// Each answers true when the kind's unit must become `newUnit`, which may be null, and false to keep it.
    /// `selectedType` names the handler that decided.
    virtual bool HandleFooterRequest(const FactoryData::FooterFactoryData& data, std::shared_ptr<IBannerUnit>& newUnit,
                                     std::string_view& selectedType) const = 0;
    virtual bool HandleMrecRequest(const FactoryData::MrecFactoryData& data, std::shared_ptr<IMrecUnit>& newUnit,
                                   std::string_view& selectedType) const = 0;
    virtual bool HandleInterstitialRequest(const FactoryData::InterstitialFactoryData& data,
                                           std::shared_ptr<IFullscreenUnit>& newUnit,
                                           std::string_view& selectedType) const = 0;
    virtual bool HandleRewardedRequest(const FactoryData::RewardedFactoryData& data,
                                       std::shared_ptr<IFullscreenUnit>& newUnit,
                                       std::string_view& selectedType) const = 0;

    // Does not take ownership: the next handler must live as long as this one.
    void SetNextHandler(const AFactoryHandler* nextHandler) { NextHandler = nextHandler; }

protected:
    // Null in the last handler only, so that handler has to answer every request itself.
    const AFactoryHandler* NextHandler = nullptr;
};

namespace FactoryHandlers
{

/// The whole chain, built once, in this order.
const AFactoryHandler& Chain();

enum class Answer
{
    // Destroys the present unit, if there is one, and puts the kind's empty unit in its place.
    EmptyUnit,
    // Leaves the present unit alone; the request returns false and `newUnit` stays null.
    Keep,
    // Destroys the present unit, if there is one, and builds a new one through the callbacks in
    // the data.
    RealUnit,
    // Logs an error and returns true with a null unit.
    Unhandled,
};

/// Answers with `answer` when `Self::Condition` holds, else asks the next handler.
template <class Self, Answer answer>
class FactoryHandler : public AFactoryHandler
{
public:
    // The pointer to the base method is what `Handle` calls on the next handler. The call is
    // virtual, so it runs that handler's own override and the request stays with its kind all
    // along the chain.
    bool HandleFooterRequest(const FactoryData::FooterFactoryData& data, std::shared_ptr<IBannerUnit>& newUnit,
                             std::string_view& selectedType) const override
    {
        return Handle(data, newUnit, selectedType, &AFactoryHandler::HandleFooterRequest, "HandleFooterRequest");
    }
    bool HandleMrecRequest(const FactoryData::MrecFactoryData& data, std::shared_ptr<IMrecUnit>& newUnit,
                           std::string_view& selectedType) const override
    {
        return Handle(data, newUnit, selectedType, &AFactoryHandler::HandleMrecRequest, "HandleMrecRequest");
    }
    bool HandleInterstitialRequest(const FactoryData::InterstitialFactoryData& data,
                                   std::shared_ptr<IFullscreenUnit>& newUnit,
                                   std::string_view& selectedType) const override
    {
        return Handle(data, newUnit, selectedType, &AFactoryHandler::HandleInterstitialRequest,
                      "HandleInterstitialRequest");
    }
    bool HandleRewardedRequest(const FactoryData::RewardedFactoryData& data, std::shared_ptr<IFullscreenUnit>& newUnit,
                               std::string_view& selectedType) const override
    {
        return Handle(data, newUnit, selectedType, &AFactoryHandler::HandleRewardedRequest, "HandleRewardedRequest");
    }

private:
    template <class Data, class Unit, class Next>
    bool Handle(const Data& data, std::shared_ptr<Unit>& newUnit, std::string_view& selectedType, Next next,
                std::string_view operation) const;

    // Writes the name before the test, so every handler visited overwrites the one before it and
    // the last name written is that of the handler that answered.
    bool ShouldHandleCase(const FactoryData::IFactoryHandlerData& data, std::string_view& selectedType) const
    {
        selectedType = Self::Name;
        return Self::Condition(data);
    }
};

/// The facts the conditions combine.
inline bool IsEmpty(const FactoryData::IFactoryHandlerData& data)
{
    // A kind with no unit at all is not empty in this sense, as long as `emptyType` is set: a null
    // `existingType` differs from it.
    return data.existingType == data.emptyType;
}
inline bool IsReal(const FactoryData::IFactoryHandlerData& data)
{
    // True only for a unit that exists and is not the empty one, so null is neither empty nor
    // real.
    return !IsEmpty(data) && data.existingType;
}

// Passes the new class to its own base, so that `Handle` reaches `Name` and `Condition` without
// virtual calls. The attribute is there for a condition that ignores `data`, such as plain `true`.
#define TUMBLETILE_FACTORY_HANDLER(NAME, ANSWER, CONDITION)                                                            \
    class NAME final : public FactoryHandler<NAME, Answer::ANSWER>                                                     \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr std::string_view Name = #NAME;                                                                \
        static bool Condition([[maybe_unused]] const FactoryData::IFactoryHandlerData& data)                           \
        {                                                                                                              \
            return CONDITION;                                                                                          \
        }                                                                                                              \
    };

// After the first four, the kind is known to be allowed and to have an id, which the later
// conditions do not test again. Take an allowed kind with a real unit for id "a": if the
// configured id is now "b", the fifth handler answers and the unit is rebuilt; if it is still "a",
// the sixth keeps it. The seventh condition is the exact opposite of `IsReal`, so between them the
// sixth and seventh take whatever is left, and the eighth is a backstop.
TUMBLETILE_FACTORY_HANDLER(NotAllowedWhenNonEmpty, EmptyUnit, !IsEmpty(data) && !data.isAllowed)
TUMBLETILE_FACTORY_HANDLER(NotAllowedWhenEmpty, Keep, IsEmpty(data) && !data.isAllowed)
TUMBLETILE_FACTORY_HANDLER(EmptyUnitIdWhenNonEmpty, EmptyUnit, !IsEmpty(data) && data.unitId.empty())
TUMBLETILE_FACTORY_HANDLER(EmptyUnitIdWhenEmpty, Keep, IsEmpty(data) && data.unitId.empty())
TUMBLETILE_FACTORY_HANDLER(ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged, RealUnit,
                           IsReal(data) && data.existingUnitId != data.unitId)
TUMBLETILE_FACTORY_HANDLER(ShouldBeNonEmptyWhenNonEmptyAndNonNull, Keep, IsReal(data))
TUMBLETILE_FACTORY_HANDLER(ShouldBeNonEmptyWhenEmptyOrNull, RealUnit, IsEmpty(data) || !data.existingType)
TUMBLETILE_FACTORY_HANDLER(UnhandledFactoryCase, Unhandled, true)

#undef TUMBLETILE_FACTORY_HANDLER

}

}
