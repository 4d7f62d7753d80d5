#pragma once

namespace Tumbletile
{

/// What a safe-area component keeps its content clear of.
struct SafeAreaOptions
{
    bool compensateForFooter = false;
    bool compensateForTopNotch = true;
    bool compensateForBottomNotch = true;
};

}
