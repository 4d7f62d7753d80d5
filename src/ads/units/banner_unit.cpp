/*
 * Drives one banner client from its first request to its destruction. Start subscribes the timers,
 * the reporter and the unit, then loads with the view hidden. Loads and failures come back through
 * the handlers, which steer the timers and call the subclass hooks. DestroyAdUnit empties _client,
 * and the public methods and load handlers test it to do nothing from then on.
 */
#include "ads/units/banner_unit.h"

#include "ads/revenue/paid_event_handler.h"
#include "platform/native/native.h"

namespace Tumbletile
{

// The client must not be null, as its unit id is read here. The members depend on their order: the
// reporter needs _client, and the timers need the reporter's name.
ABannerUnit::ABannerUnit(AdvertisementType type, const BannerUnitData& data, float refreshTimerSeconds)
    : _client(data.client),
      _reporter(type, data.services.mediator,
                std::make_shared<PaidEventHandler>(data.services.paidEventsSender, type, _client->AdUnitId())),
      _timers(_reporter.UnitName(), refreshTimerSeconds, data.tryAgainTimeInSeconds, [this] { LoadAd(); })
{
}

void ABannerUnit::Start()
{
    _timers.SetClient(_client);
    _reporter.Follow(*_client);
    _client->OnAdLoaded.Add(this, &ABannerUnit::HandleOnAdLoaded);
    _client->OnAdFailedToLoad.Add(this, &ABannerUnit::HandleOnAdFailedToLoad);
    _client->OnAdOpening.Add(this, &ABannerUnit::HandleOnAdOpening);
    LoadAd();
    _client->Hide();
    _reporter.Log("CREATED");
}

void ABannerUnit::DestroyAdUnit()
{
    // Emptying the member first makes a second call return early, while the local copy keeps the
    // client alive for the teardown.
    const auto client = std::exchange(_client, nullptr);
    if (!client)
        return;
    client->Unsubscribe(this);
    client->Unsubscribe(&_reporter);
    _timers.SetClient(nullptr);
    // LoadAd does not test _client, so the timers must lose their callbacks here.
    _timers.CleanupTimers();
    client->Hide();
    client->Destroy();
    _currentlyVisible = false;
}

void ABannerUnit::LoadAd()
{
    // Recorded before the request, so that an answer arriving during the call is not overwritten
    // by Requested.
    _timers.OnAdRequested();
    _client->LoadAd();
}

bool ABannerUnit::SetVisibility(bool setToVisible)
{
    if (!_client)
        return false;

    // Showing a visible banner again gives false, so Show and its impression are reported once per
    // change.
    const bool hasChanged = std::exchange(_currentlyVisible, setToVisible) != setToVisible;
    if (hasChanged && setToVisible)
    {
        _client->Show();
        _reporter.Send(AdvertisementEvent::Show);
        EmitShowImpression();
    }
    else if (hasChanged)
        _client->Hide();
    AfterSetVisibility(hasChanged);
    return hasChanged;
}

void ABannerUnit::SetPositionToTop()
{
    if (_client)
        _client->PutOnTop();
}

void ABannerUnit::SetPositionToBottom()
{
    if (_client)
        _client->PutOnBottom();
}

void ABannerUnit::HandleOnAdLoaded()
{
    if (!_client)
        return;

    const std::string adapter = MediationAdapterClassName();
    _reporter.LogReceived(adapter);
    // The size is measured at the first load only, and later refreshes keep it.
    if (!std::exchange(_isLoaded, true))
    {
        _adSizeInPixels = {_client->GetWidthInPixels(), _client->GetHeightInPixels()};
        _adSizeInDp = _adSizeInPixels * Native::ConvertPixelsToDp(1);
    }
    _timers.StopTryAgainTimer();
    _reporter.ReportLoaded(adapter);
    AfterAdLoaded();
}

void ABannerUnit::HandleOnAdFailedToLoad(const std::string& error)
{
    if (!_client)
        return;
    // Leaves the next request to the try-again timer, so that a refresh does not come in between.
    if (AdTimer* refresh = _timers.RefreshTimer())
        refresh->Stop();
    _timers.TryAgainAfter(error);
}

}
