#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

/// The store's row that leads to the VIP popup or, for a subscriber, to the page where the subscription is managed.
class VipStoreEntry final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> joinButton;
        Ref<Ui::Button> manageButton;
    };

    explicit VipStoreEntry(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowStatus(bool isVip) const;

    Wiring _ui;
};

Ref<VipStoreEntry> BuildVipStoreEntry(Ui::Node parent);

}
