#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// The medium rectangle under a panel. These do nothing until the ads module has one.
namespace MrecHelper
{
void ShowOnBottom();
void Hide();
}

/// Lifts the lower edge of its rectangle above the medium rectangle while one shows or is ready to.
class MrecClearance final : public Component
{
public:
    void OnLateUpdate() override;
};

}
