#include "engine/render/painting_order.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

namespace Tumbletile
{

/// Arranges one camera's renderers under their sorting groups, and reads them out in order.
class PaintingOrder::Tree
{
public:
    /// Empties it for a new frame, keeping its lists' memory.
    void Begin()
    {
        _root.members.clear();
        _groups.clear();
        for (const SortingGroup* group : InstanceList<SortingGroup>::All())
        {
            if (group->IsActiveAndEnabled())
                _groups[group->Owner().Get()].source = group;
        }
        _order.clear();
    }

    /// `seen` is the renderer's place among those that the frame builder is given.
    void Add(const SceneObject& owner, const SortKey& key, int rank, int seen)
    {
        Enclosing(&owner).members.push_back({key, rank, seen, nullptr});
    }

    void Finish(std::span<const PaintedRenderer> seen)
    {
        _seen = seen;
        Flatten(_root);
    }

    std::span<const int> Order() const { return _order; }

private:
    struct Group;

    /// A renderer or an inner group.
    struct Member
    {
        SortKey key;
        /// Its place in the last frame, read with the key while the renderer is at hand.
        int rank = -1;
        /// A renderer's place among those seen, or -1 for a group.
        int seen = -1;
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
                Enclosing(object->Parent().Get())
                    .members.push_back({group.source->GetSortKey(), group.source->PaintingRank(), -1, &group});
            return group;
        }
        return _root;
    }

    void Flatten(Group& group)
    {
        // Where the places of the last frame hold, every member already has its own.
        const bool isKept = Sort(group.members);
        for (int rank = 0; rank < std::ssize(group.members); ++rank)
        {
            const Member& member = group.members[rank];
            if (!isKept && member.group)
                member.group->source->SetPaintingRank(rank);
            else if (!isKept)
                _seen[member.seen].renderer->SetPaintingRank(rank);
            if (member.group)
                Flatten(*member.group);
            else
                _order.push_back(member.seen);
        }
    }

    /// As a stable sort by key: by key, then by arrival. Where each member's place in the last frame is free and in
    /// that order, taking them there is enough, and this says so; otherwise they are sorted.
    bool Sort(std::vector<Member>& members)
    {
        const int count = static_cast<int>(members.size());
        _places.assign(members.size(), -1);
        bool hinted = true;
        for (int arrival = 0; arrival < count && hinted; ++arrival)
        {
            const int rank = members[arrival].rank;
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
            return false;
        }
        _sorted.clear();
        for (const int arrival : _places)
            _sorted.push_back(members[arrival]);
        members.swap(_sorted);
        return true;
    }

    Group _root;
    std::unordered_map<const SceneObject*, Group> _groups;
    std::vector<int> _places;
    std::vector<Member> _sorted;
    std::span<const PaintedRenderer> _seen;
    std::vector<int> _order;
};

PaintingOrder::PaintingOrder() = default;
PaintingOrder::~PaintingOrder() = default;

void PaintingOrder::Find(std::span<const Camera* const> cameras)
{
    while (_trees.size() < cameras.size())
        _trees.push_back(std::make_unique<Tree>());
    for (std::size_t index = 0; index < cameras.size(); ++index)
        _trees[index]->Begin();
    _seen.clear();
    _overlays.clear();

    for (Renderer* renderer : InstanceList<Renderer>::All())
    {
        if (!renderer->IsActiveAndEnabled())
            continue;
        const SceneObject& owner = *renderer->Owner();
        if (renderer->IsOverlay())
        {
            _overlays.push_back({renderer, owner.LocalToWorld()});
            continue;
        }
        std::optional<SortKey> key;
        for (std::size_t index = 0; index < cameras.size(); ++index)
        {
            if (!renderer->IsSeenBy(*cameras[index]))
                continue;
            if (!key)
            {
                key = renderer->GetSortKey();
                _seen.push_back({renderer, owner.LocalToWorld()});
            }
            _trees[index]->Add(owner, *key, renderer->PaintingRank(), static_cast<int>(_seen.size()) - 1);
        }
    }

    for (std::size_t index = 0; index < cameras.size(); ++index)
        _trees[index]->Finish(_seen);
    std::ranges::stable_sort(_overlays, {},
                             [](const PaintedRenderer& overlay) { return overlay.renderer->GetSortKey().order; });
}

std::span<const int> PaintingOrder::OfCamera(std::size_t index) const
{
    return _trees.at(index)->Order();
}

std::vector<Renderer*> RenderersInOrder(const Camera& camera)
{
    PaintingOrder order;
    const Camera* const cameras[] = {&camera};
    order.Find(cameras);
    std::vector<Renderer*> renderers;
    for (const int seen : order.OfCamera(0))
        renderers.push_back(order.Seen()[seen].renderer);
    return renderers;
}

}
