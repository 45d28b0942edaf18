/*
 * Turns a map's kind and count into one number and back, and packs a map number with a passage
 * into an entrance ID. Each kind owns a band of 10000 numbers, so dividing by the band size
 * recovers the kind. BaseOf and the Bands table in KindOfMap describe the same layout from
 * opposite sides and must change together. Inputs that fit no band give None or nullopt.
 */
#include "balance/StageMapKey.h"

#include <iterator>
#include <limits>

namespace {

// Width of a band, and so the exclusive upper limit of a count: 9999 is the last one that stays
// inside its kind.
constexpr int KindSpan = 10000;

int BaseOf(StageMapKey::MapKind kind) {
    switch (kind) {
        case StageMapKey::MapKind::Cave:
            return 10000;
        case StageMapKey::MapKind::InnerRoom:
            return 20000;
        case StageMapKey::MapKind::Drop:
            return 30000;
        case StageMapKey::MapKind::UndergroundMini:
            return 50000;
        case StageMapKey::MapKind::InnerMini:
            return 60000;
        // Reached for Main and None, which have no base; MapIndexNumber deals with both before it
        // calls here.
        default:
            return 0;
    }
}

}  // namespace

StageMapKey::MapKind StageMapKey::KindOfMap(int indexNumber) {
    if (indexNumber <= 0) return MapKind::None;
    if (indexNumber < KindSpan) return MapKind::Main;
    // A bare base such as 20000 would mean count 0, and counts start at 1.
    if (indexNumber % KindSpan == 0) return MapKind::None;
    // The kind of each band of KindSpan numbers above the main maps.
    constexpr MapKind Bands[] = {MapKind::Main,     MapKind::Cave, MapKind::InnerRoom,
                                 MapKind::Drop,     MapKind::None, MapKind::UndergroundMini,
                                 MapKind::InnerMini};
    // 30012 / 10000 is 3, which gives Drop; 40001 lands in the unassigned band 4 and gives None;
    // 70001 gives band 7, past the table's end, and so None too.
    const int band = indexNumber / KindSpan;
    return band < static_cast<int>(std::size(Bands)) ? Bands[band] : MapKind::None;
}

std::optional<int> StageMapKey::MapIndexNumber(MapKind kind, int count) {
    if (kind == MapKind::None || count < 1 || count >= KindSpan) return std::nullopt;
    if (kind == MapKind::Main) return count;
    // Drop with count 12 gives 30000 + 12 = 30012, which KindOfMap maps back to Drop.
    return BaseOf(kind) + count;
}

std::optional<int> StageMapKey::StageMapTypeOf(int indexNumber) {
    switch (KindOfMap(indexNumber)) {
        case MapKind::Cave:
        case MapKind::Drop:
        case MapKind::UndergroundMini:
            // This constant is 0, a real answer, so callers must tell it from nullopt by checking
            // the optional, not the number.
            return UndergroundMapType;
        case MapKind::InnerRoom:
        case MapKind::InnerMini:
            return InnerMapType;
        default:
            return std::nullopt;
    }
}

std::optional<int> StageMapKey::EntranceID(int mapIndexNumber, int passage) {
    if (passage < 1 || passage > 2 || mapIndexNumber <= 0) return std::nullopt;
    // Checks before multiplying, because signed overflow is undefined. With a 32-bit int the
    // largest accepted map number is 214748364 for either passage.
    if (mapIndexNumber > (std::numeric_limits<int>::max() - passage) / 10) return std::nullopt;
    // The passage takes the last decimal digit: map 10002 with passage 1 gives 100021, which the
    // header's / 10 and % 10 split back into 10002 and 1.
    return mapIndexNumber * 10 + passage;
}
