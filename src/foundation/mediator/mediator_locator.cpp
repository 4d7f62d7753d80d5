/*
 * Owns the single locator behind all buses, created on first use.
 */
#include "foundation/mediator/mediator_locator.h"

namespace Tumbletile
{

MainlibCore::ServiceLocator<IMediator>& MediatorLocator::Locator()
{
    static MainlibCore::ServiceLocator<IMediator> locator;
    return locator;
}

void MediatorLocator::RegisterCoreMediator()
{
    // A repeated call keeps the existing bus without throwing; the core bus records no history.
    TryRegister<ICoreEvent>(false, false);
}

Mediator<ICoreEvent>* MediatorLocator::CoreMediator()
{
    return Resolve<ICoreEvent>();
}

}
