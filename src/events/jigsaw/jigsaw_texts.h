#pragma once

#include "kit/text.h"

/// The texts that several of the jigsaw's views show.
namespace Tumbletile::JigsawTexts
{

inline Kit::Text Title()
{
    return Localized("dez_jigsaw_title", "Jigsaw");
}

inline Kit::Text Finished()
{
    return Localized("dez_jigsaw_finished", "Finished");
}

}
