/*
 * Settles what becomes of one ad kind's unit: a request walks a fixed chain of handlers until one
 * condition holds, and that handler's answer keeps the unit, swaps in an empty one or builds a
 * real one. The four request methods of every handler end in one template, `Handle`, which passes
 * an unclaimed request to the same method of the next handler. Overloads on the data type pick the
 * matching empty or real unit. `Chain` owns the handlers and links them once; they hold no request
 * state, so all kinds share them.
 */
#include "ads/mediation/factory_handlers.h"

#include "ads/mediation/empty_units.h"
#include "foundation/logging/debug.h"
#include "runtime/type_name.h"

namespace Tumbletile::FactoryHandlers
{

namespace
{

using namespace FactoryData;

// The overloads are chosen by the data type, not the unit type: interstitial and rewarded both
// yield an `IFullscreenUnit`, and only their data tells them apart.
std::shared_ptr<IBannerUnit> EmptyUnitOf(const FooterFactoryData&)
{
    return EmptyUnits::EmptyFooterUnit();
}
std::shared_ptr<IMrecUnit> EmptyUnitOf(const MrecFactoryData&)
{
    return EmptyUnits::EmptyMrecUnit();
}
std::shared_ptr<IFullscreenUnit> EmptyUnitOf(const InterstitialFactoryData&)
{
    return EmptyUnits::EmptyInterstitialUnit();
}
std::shared_ptr<IFullscreenUnit> EmptyUnitOf(const RewardedFactoryData&)
{
    return EmptyUnits::EmptyRewardedUnit();
}

/// The client comes first, so that it exists even when no unit callback is installed.
template <class Data>
auto CreateBannerUnit(const Data& data) -> decltype(data.unitCreator(std::declval<BannerUnitData>()))
{
    auto client = data.clientCreator ? data.clientCreator(data.unitId, data.amazonId) : nullptr;
    // Without a callback the result is null, yet `Handle` still returns true, so the kind is left
    // with no unit rather than its old one.
    if (!data.unitCreator)
        return nullptr;
    return data.unitCreator({
        .client = std::move(client),
        .services = data.services,
        .refreshTimeInSeconds = data.refreshTimeInSeconds,
        .tryAgainTimeInSeconds = data.tryAgainTimeInSeconds,
    });
}

/// The unit creates its clients when it needs them; a creator without a callback gives none.
template <class Data>
std::shared_ptr<IFullscreenUnit> CreateFullscreenUnit(const Data& data)
{
    if (!data.unitCreator)
        return nullptr;
    // Left empty when there is no fast id, so the unit can tell "no fast ads" by testing the
    // function. With an id but no callback the function is set and returns null when called.
    FullscreenUnitData::ClientCreator fastClientCreator;
    if (!data.fastUnitId.empty())
        fastClientCreator = [create = data.fastClientCreator, id = data.fastUnitId] {
            return create ? create(id) : nullptr;
        };
    // The lambdas copy the callbacks and ids instead of capturing `data`, because the unit may
    // call them long after this request is gone.
    return data.unitCreator({
        .clientCreator = [create = data.clientCreator, id = data.unitId,
                          amazonId = data.amazonId] { return create ? create(id, amazonId) : nullptr; },
        .fastClientCreator = std::move(fastClientCreator),
        .services = data.services,
        .tryAgainTimeInSeconds = data.tryAgainTimeInSeconds,
        .defaultOnCloseAction = data.fullScreenAdsClosedAction,
    });
}

std::shared_ptr<IBannerUnit> CreateRealUnit(const FooterFactoryData& data)
{
    return CreateBannerUnit(data);
}
std::shared_ptr<IMrecUnit> CreateRealUnit(const MrecFactoryData& data)
{
    return CreateBannerUnit(data);
}
std::shared_ptr<IFullscreenUnit> CreateRealUnit(const InterstitialFactoryData& data)
{
    return CreateFullscreenUnit(data);
}
std::shared_ptr<IFullscreenUnit> CreateRealUnit(const RewardedFactoryData& data)
{
    return CreateFullscreenUnit(data);
}

}

template <class Self, Answer answer>
template <class Data, class Unit, class Next>
bool FactoryHandler<Self, answer>::Handle(const Data& data, std::shared_ptr<Unit>& newUnit,
                                          std::string_view& selectedType, Next next, std::string_view operation) const
{
    // Cleared before any test, so a Keep or Unhandled answer leaves no stale unit in the caller's
    // variable.
    newUnit = nullptr;
    if (!ShouldHandleCase(data, selectedType))
        return (NextHandler->*next)(data, newUnit, selectedType);
    if constexpr (answer == Answer::Keep)
        return false;
    if constexpr (answer == Answer::Unhandled)
    {
        // Returning true with `newUnit` still null makes the caller drop its unit.
        Debug::LogError(Format("Reached {0} of {1} for `{2}`", operation, Self::Name, FullTypeName(typeid(data))));
        return true;
    }
    // The old unit is destroyed before its successor is built, so the two are never live together.
    // It is null when the kind had no unit yet.
    if (data.existingUnit)
        data.existingUnit->DestroyAdUnit();
    newUnit = answer == Answer::EmptyUnit ? EmptyUnitOf(data) : CreateRealUnit(data);
    return true;
}

// `Handle` is defined only in this file, so the classes are instantiated here, which pulls it in
// for all four data types. Each answer must match the one in the header's handler list, since
// another answer names a different base class.
template class FactoryHandler<NotAllowedWhenNonEmpty, Answer::EmptyUnit>;
template class FactoryHandler<NotAllowedWhenEmpty, Answer::Keep>;
template class FactoryHandler<EmptyUnitIdWhenNonEmpty, Answer::EmptyUnit>;
template class FactoryHandler<EmptyUnitIdWhenEmpty, Answer::Keep>;
template class FactoryHandler<ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged, Answer::RealUnit>;
template class FactoryHandler<ShouldBeNonEmptyWhenNonEmptyAndNonNull, Answer::Keep>;
template class FactoryHandler<ShouldBeNonEmptyWhenEmptyOrNull, Answer::RealUnit>;
template class FactoryHandler<UnhandledFactoryCase, Answer::Unhandled>;

const AFactoryHandler& Chain()
{
    static const auto chain = [] {
        struct Handlers
        {
            NotAllowedWhenNonEmpty notAllowedWhenNonEmpty;
            NotAllowedWhenEmpty notAllowedWhenEmpty;
            EmptyUnitIdWhenNonEmpty emptyUnitIdWhenNonEmpty;
            EmptyUnitIdWhenEmpty emptyUnitIdWhenEmpty;
            ShouldBeNonEmptyWhenNonEmptyAndUnitIdChanged unitIdChanged;
            ShouldBeNonEmptyWhenNonEmptyAndNonNull nonEmptyAndNonNull;
            ShouldBeNonEmptyWhenEmptyOrNull emptyOrNull;
            UnhandledFactoryCase unhandled;
        };
        // The handlers live on the heap so that their addresses stay the same when the pointer is
        // returned; the links set below are raw pointers into this object.
        auto handlers = std::make_unique<Handlers>();
        const std::array<AFactoryHandler*, 8> order = {
            &handlers->notAllowedWhenNonEmpty,
            &handlers->notAllowedWhenEmpty,
            &handlers->emptyUnitIdWhenNonEmpty,
            &handlers->emptyUnitIdWhenEmpty,
            &handlers->unitIdChanged,
            &handlers->nonEmptyAndNonNull,
            &handlers->emptyOrNull,
            &handlers->unhandled,
        };
        // Makes seven links for eight handlers. The last one keeps a null `NextHandler`, which is
        // never followed because its condition is always true.
        for (size_t i = 0; i + 1 < order.size(); ++i)
            order[i]->SetNextHandler(order[i + 1]);
        return handlers;
    }();
    return chain->notAllowedWhenNonEmpty;
}

}
