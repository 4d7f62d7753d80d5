/*
 * Lays out one slice through local rotations and a radial fill, and plays its shine as a tween
 * that shows the shine at its start and hides it at its end.
 */
#include "events/fortune_wheel/fortune_wheel_piece.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

namespace
{

constexpr float ShineTravel = 230;
constexpr float ShineSeconds = 0.5f;

}

void FortuneWheelPiece::Setup(float rotationAngle, float fillAmount, Color colour, float angleStepOffset)
{
    Owner()->SetLocalEulerAngles({0, 0, -rotationAngle});
    _ui.shineParent->SetLocalEulerAngles({0, 0, -angleStepOffset});
    // The closing edge sits where the fill ends: a fill of 0.125 turns it by -45 degrees.
    _ui.edge2Parent->SetLocalEulerAngles({0, 0, -360 * fillAmount});
    _ui.image->SetFillAmount(fillAmount);
    _ui.image->SetColor(colour);
}

void FortuneWheelPiece::EnableParent()
{
    _ui.shineParent->SetActive(true);
}

void FortuneWheelPiece::AnimateShine()
{
    Tweens::Kill(_ui.shine);
    Tweens::LocalMoveY(_ui.shine, ShineTravel, ShineSeconds)
        .OnStart([this] {
            DezAudioManager::Get()->WeeklyRewardItemReachedTopBar();
            EnableParent();
        })
        .OnComplete([this] { OnCompleteAnimation(); });
}

void FortuneWheelPiece::OnCompleteAnimation()
{
    _ui.shineParent->SetActive(false);
    // Back to the start while hidden, so that the next shine has its full way to run.
    Ui::RectTransform::Of(*_ui.shine).SetAnchoredPosition({0, 0});
}

}
