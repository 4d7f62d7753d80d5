#pragma once

#include "challenges/core/stored_challenge_data_manager.h"
#include "events/jigsaw/jigsaw_piece_data.h"
#include "runtime/date_time.h"

#include <vector>

namespace Tumbletile
{

/// What is stored of the jigsaw: its flags, the day its cycles count from, the pieces of the puzzle and the tiers paid.
struct JigsawData : ChallengeData
{
    bool waitingStart = false;
    bool firstTimeOfTheWeek = false;
    bool forceOpenView = false;
    /// The puzzle of this window has been started.
    bool isExpired = false;
    int completedRewards = 0;
    std::vector<JigsawPieceData> allPiecesData;
    std::vector<JigsawPieceData> claimedPiecesData;
    std::vector<JigsawPieceData> unclaimedPiecesData;
    bool eventActivated = false;
    DateTime properActivationDate;
    int amountOfTimesActivated = 0;
    int lastEventIndex = 0;
    int availablePieces = 0;

    /// Its own names, in its own order; the time of the last token is not stored.
    void Fields(JsonFields& field);
    /// A started puzzle's lists hold the board, each piece placed or remaining once. The tiers paid are those that the
    /// placed pieces have reached, and the pieces earned stop at the next unpaid threshold and at the pieces left: a
    /// count past them is one that no play could have stored.
    void HoldToRange(RangeCheck& range);
};

/// Keeps the jigsaw's record. Every setter saves the whole of it at once.
class JigsawDataManager final : public StoredChallengeDataManager<JigsawData>
{
public:
    static constexpr const char* KEY_FOR_SAVE = "JIGSAW_SAVE_KEY";

    /// Empty while no loaded scene has one.
    static Ref<JigsawDataManager> Get();

    JigsawDataManager() : StoredChallengeDataManager(KEY_FOR_SAVE) { _storesHeldRecord = true; }

    /// A fresh installation stores its defaults at once, with the first picture.
    void Load() override;

    void SetFirstTimeOfTheWeek(bool value) { Store(_record.firstTimeOfTheWeek, value); }
    void SetIsExpired(bool value) { Store(_record.isExpired, value); }
    void SetWaitingStart(bool value) { Store(_record.waitingStart, value); }
    void SetAllPieces(std::vector<JigsawPieceData> pieces) { Store(_record.allPiecesData, std::move(pieces)); }
    void SetUnclaimedPieces(std::vector<JigsawPieceData> pieces)
    {
        Store(_record.unclaimedPiecesData, std::move(pieces));
    }
    void SetClaimedPieces(std::vector<JigsawPieceData> pieces) { Store(_record.claimedPiecesData, std::move(pieces)); }
    void SetForceOpenView(bool value) { Store(_record.forceOpenView, value); }
    void SetAmountOfAvailablePieces(int amount) { Store(_record.availablePieces, amount); }
    void SetCompletedRewards(int tiers) { Store(_record.completedRewards, tiers); }
    /// The picture's month.
    void SetCurrentEvent(int index) { Store(_record.lastEventIndex, index); }
    /// One piece goes from the unplaced to the placed ones and leaves the available count, in one save.
    void ClaimPiece(std::size_t unclaimedIndex);

    int GetLastEventIndex() const { return _record.lastEventIndex; }
    int GetCompletedRewards() const { return _record.completedRewards; }
    const std::vector<JigsawPieceData>& GetAllPieces() const { return _record.allPiecesData; }
    const std::vector<JigsawPieceData>& GetUnclaimedPieces() const { return _record.unclaimedPiecesData; }
    const std::vector<JigsawPieceData>& GetClaimedPieces() const { return _record.claimedPiecesData; }
    int GetAmountOfAvailablePieces() const { return _record.availablePieces; }
    bool GetForceOpenView() const { return _record.forceOpenView; }
    bool GetFirstTimeOfTheWeek() const { return _record.firstTimeOfTheWeek; }
    bool GetIsExpired() const { return _record.isExpired; }
    bool GetWaitingStart() const { return _record.waitingStart; }
    bool GetEventActivated() const { return _record.eventActivated; }
    int GetAmountOfTimesActivated() const { return _record.amountOfTimesActivated; }

    /// Fixes the day the first time, and then gives that day whatever `now` is.
    DateTime GetProperActivationDate(DateTime now) { return FixedActivationDate(now); }

protected:
    /// An activated record's day that no clock could have written becomes the day from which the stored window counts.
    void HoldToSettings(JigsawData& record, RangeCheck& range) override;
};

}
