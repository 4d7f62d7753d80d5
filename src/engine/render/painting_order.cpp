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

        const SortedComponent& Source() const;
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

    void Flatten(Group& group, std::vector<Renderer*>& order)
    {
        Sort(group.members);
        for (int rank = 0; rank < std::ssize(group.members); ++rank)
        {
            const Member& member = group.members[rank];
            member.Source().SetPaintingRank(rank);
            if (member.group)
                Flatten(*member.group, order);
            else
                order.push_back(member.renderer);
        }
    }

    /// As a stable sort by key: by key, then by arrival. Where each member's place in the last frame is free and in
    /// that order, taking them there is enough; otherwise they are sorted.
    void Sort(std::vector<Member>& members)
    {
        const int count = static_cast<int>(members.size());
        _places.assign(members.size(), -1);
        bool hinted = true;
        for (int arrival = 0; arrival < count && hinted; ++arrival)
        {
            const int rank = members[arrival].Source().PaintingRank();
            hinted = rank >= 0 && rank < count && _places[rank] < 0;
            if (hinted)
                _places[rank] = arrival;
        }
        for (int rank = 1; rank < count && hinted; ++rank)
        {
            const Member& before = members[_places[rank - 1]];
            const Member& after = members[_places[rank]];
            hinted = before.key < after.key || (before.key == after.key && _places[rank - 1] < _places[rank]);
        }
        if (!hinted)
        {
            std::ranges::stable_sort(members, [](const Member& a, const Member& b) { return a.key < b.key; });
            return;
        }
        _sorted.clear();
        for (const int arrival : _places)
            _sorted.push_back(members[arrival]);
        members.swap(_sorted);
    }

    Group _root;
    std::unordered_map<const SceneObject*, Group> _groups;
    std::vector<int> _places;
    std::vector<Member> _sorted;
};

const SortedComponent& GroupTree::Member::Source() const
{
    return renderer ? static_cast<const SortedComponent&>(*renderer) : *group->source;
}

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
