#pragma once

#include "debug/menu/debug_menu_page.h"

namespace Tumbletile
{

/// Where the notches and the footer banner lie: their facts, the safe area's outline, and test bars at the edges.
class SafeAreaPage final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Safe Area"; }
    void OnStart() override;

    const std::vector<Ref<SceneObject>>& Rects() const { return _rects; }

private:
    void ShowSafeAreaVisualizer();
    void CreateCanvasIfRequired();
    void InstantiateRectInCorrectTopPosition();
    void InstantiateRectInCorrectBottomPosition();
    void AddRect(bool atTop, float pixelsFromEdge);
    void RemoveAllRects();

    Ref<SceneObject> _objectVisualizer;
    bool _includeTopNotch = false;
    bool _includeTopFooter = false;
    bool _includeBottomNotch = false;
    bool _includeBottomFooter = false;
    std::vector<Ref<SceneObject>> _rects;
    Ref<SceneObject> _canvas;
};

/// The platform's facts next to the engine's screen size, to compare the conversions; and the two things it opens.
class NativeUtilsDebugMenu final : public DebugMenuPage
{
public:
    std::string PageTitle() const override { return "Native Utils"; }
    void OnStart() override { RebuildPage(); }

    void RebuildPage();
    static std::string GetInfo();
};

}
