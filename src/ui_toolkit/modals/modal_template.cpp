/*
 * Builds the nested nodes of a modal window and returns them with a matching setup, which the
 * caller can still change before creating its component. Without `dims` the setup carries an empty
 * blocker node.
 */
#include "ui_toolkit/modals/modal_template.h"

#include "kit/canvases.h"

namespace Tumbletile
{

ModalFrame BuildModalFrame(Ui::Node parent, std::string name, bool dims)
{
    const Ui::Node root = parent.Child(std::move(name));
    const Ui::Node contents = root.Child("Contents");
    const Ui::Node blocker = dims ? Kit::Dim(contents) : Ui::Node();
    const Ui::Node inner = contents.Child("Inner");
    const ShowableSettings settings = {.easeInAnimType = Ease::OutCubic};
    return {root,
            inner,
            {.contentsParent = contents, .contentsInnerParent = inner, .blocker = blocker, .settings = settings}};
}

}
