#pragma once

#include <vector>

namespace Tumbletile
{

class Camera;
class Renderer;

/// The renderers that the camera shows, from the back to the front.
std::vector<Renderer*> PaintingOrder(const Camera& camera);

/// The active overlays, from the back to the front.
std::vector<Renderer*> OverlayOrder();

}
