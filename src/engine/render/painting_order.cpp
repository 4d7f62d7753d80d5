#include "engine/render/painting_order.h"

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Tumbletile
{

namespace
{

/// Arranges renderers under their sorting groups, and reads them out in order.
class GroupTree
{
public:
    GroupTree()
    {
        for (const SortingGroup* group : InstanceList<SortingGroup>::All())
        {
            if (group->IsActiveAndEnabled())
                _groups[group->Owner().Get()].source = group;
        }
    }

    void Add(Renderer& renderer)
    {
        Enclosing(renderer.Owner().Get()).members.push_back({renderer.GetSortKey(), &renderer});
    }

    std::vector<Renderer*> InOrder()
    {
        std::vector<Renderer*> order;
        Flatten(_root, order);
        return order;
    }

private:
    struct Group;

    /// A renderer or an inner group.
    struct Member
    {
        SortKey key;
        Renderer* renderer = nullptr;
        Group* group = nullptr;
    };

    struct Group
    {
        const SortingGroup* source = nullptr;
        bool isPlaced = false;
        std::vector<Member> members;
    };

    /// The nearest group at or above the object. A group joins its own parent when it is first needed.
    Group& Enclosing(const SceneObject* object)
    {
        for (; object && !_groups.empty(); object = object->Parent().Get())
        {
            const auto found = _groups.find(object);
            if (found == _groups.end())
                continue;
            Group& group = found->second;
            if (!std::exchange(group.isPlaced, true))
                Enclosing(object->Parent().Get()).members.push_back({group.source->GetSortKey(), nullptr, &group});
            return group;
        }
        return _root;
    }

    static void Flatten(Group& group, std::vector<Renderer*>& order)
    {
        std::ranges::stable_sort(group.members, [](const Member& a, const Member& b) { return a.key < b.key; });
        for (const Member& member : group.members)
        {
            if (member.group)
                Flatten(*member.group, order);
            else
                order.push_back(member.renderer);
        }
    }

    Group _root;
    std::unordered_map<const SceneObject*, Group> _groups;
};

}

std::vector<Renderer*> PaintingOrder(const Camera& camera)
{
    GroupTree tree;
    for (Renderer* renderer : InstanceList<Renderer>::All())
    {
        if (renderer->IsActiveAndEnabled() && !renderer->IsOverlay() && renderer->IsSeenBy(camera))
            tree.Add(*renderer);
    }
    return tree.InOrder();
}

std::vector<Renderer*> OverlayOrder()
{
    std::vector<Renderer*> overlays;
    for (Renderer* renderer : InstanceList<Renderer>::All())
    {
        if (renderer->IsActiveAndEnabled() && renderer->IsOverlay())
            overlays.push_back(renderer);
    }
    std::ranges::stable_sort(overlays, {}, [](const Renderer* overlay) { return overlay->GetSortKey().order; });
    return overlays;
}

}
