/*
 * Shows an interstitial or a five-second rewarded video above the banners, and stops game time
 * while it is enabled. Opening builds the canvas and wires its buttons to the view; each update
 * then either closes on the back button or moves the video on. The end of the video and the close
 * are separate events, so a player who closes early raises only the second.
 */
#include "device/ads/fullscreen_ad_view.h"

#include "device/ads/house_ads.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "kit/kit.h"

#include <cmath>

namespace Tumbletile::Device
{

namespace
{

constexpr int OrderAboveBanners = 20;

FullscreenAdView::Wiring BuildVideoControls(Ui::Node parent)
{
    const auto column = parent.Column({.spacing = 24}).Width(820).At(Ui::Anchor::Bottom, {0, 150});
    const auto countdown = Kit::Label(column, "", {.size = 54, .outline = {}, .wrap = false}).Height(70);
    return {
        .progress = Kit::ProgressBar(column, Tone::Gold, 44),
        .countdown = countdown,
        .continueButton =
            Kit::Button(column, "FinishAd", Tone::Go, Localized("house_ad_continue", "Continue")).Hidden(),
    };
}

}

Ref<FullscreenAdView> FullscreenAdView::Open(AdFormat format, int houseAd)
{
    const bool isVideo = format == AdFormat::Rewarded;
    const auto canvas =
        Kit::Canvas(isVideo ? "RewardedAd" : "InterstitialAd", Kit::Layer::Ads, {}, AboveDebugMenu + OrderAboveBanners);
    canvas->MakePersistent();
    const auto picture = canvas.Button("AdPicture");
    HouseAds::DrawFullscreen(picture, houseAd);
    const auto controls = Kit::SafeArea(canvas);
    const auto close =
        Kit::RoundButton(controls, "CloseAd", Tone::Muted, "glyphs/cross", 120).At(Ui::Anchor::TopRight, {-40, -40});

    // An interstitial gets empty nodes, and the missing progress bar later tells the two kinds
    // apart.
    const Wiring video = isVideo ? BuildVideoControls(controls) : Wiring();
    const auto view = canvas.Add<FullscreenAdView>(video);
    picture.Get<Ui::Button>()->OnClick.Add(view, [view] { view->OnClicked.Invoke(); });
    close.Get<Ui::Button>()->OnClick.Add(view, &FullscreenAdView::Close);
    if (isVideo)
        video.continueButton.Get<Ui::Button>()->OnClick.Add(view, &FullscreenAdView::Close);
    return view;
}

void FullscreenAdView::Remove()
{
    Owner()->SetActive(false);
    Owner()->Destroy();
}

void FullscreenAdView::Close()
{
    Remove();
    OnClosed.Invoke();
}

void FullscreenAdView::OnEnable()
{
    // Saved before it is zeroed, so a game that had already stopped its time finds it still
    // stopped afterwards.
    _gameTimeScale = Time::Scale();
    Time::SetScale(0);
}

void FullscreenAdView::OnDisable()
{
    // The game may have chosen a new scale in the meantime.
    if (Time::Scale() == 0)
        Time::SetScale(_gameTimeScale);
}

void FullscreenAdView::OnUpdate()
{
    if (Input::BackPressed())
        Close();
    else
        PlayVideo();
}

void FullscreenAdView::PlayVideo()
{
    // An interstitial has nothing to play, a finished video must not raise its end again, and a
    // paused world holds the count.
    if (!_video.progress || _watchedSeconds >= VideoSeconds || World::IsPaused())
        return;

    // `OnEnable` has set the time scale to 0, so the video has to run on unscaled time.
    _watchedSeconds += Time::UnscaledDelta();
    _video.progress.Get<Ui::Slider>()->SetValue(_watchedSeconds / VideoSeconds);
    if (_watchedSeconds >= VideoSeconds)
    {
        Kit::SetText(_video.countdown, Localized("house_ad_earned", "Reward earned!"));
        _video.progress.Hidden();
        _video.continueButton.Active(true);
        OnVideoEnded.Invoke();
        return;
    }

    // Rounded up: after 1.2 seconds 3.8 are left, and the label says 4. The label is rewritten
    // only when this number changes; the initial 0 never matches, as some time is still left here.
    const int secondsLeft = static_cast<int>(std::ceil(VideoSeconds - _watchedSeconds));
    if (std::exchange(_shownSecondsLeft, secondsLeft) != secondsLeft)
        Kit::SetText(_video.countdown, Localized("house_ad_countdown", "Reward in {0}").With(secondsLeft));
}

}
