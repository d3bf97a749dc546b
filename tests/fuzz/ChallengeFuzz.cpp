// Reads each input as an entry of the challenges' catalogue, as `ChallengeManager` does: a list is read as
// collections and as the challenges of one, anything else as what a challenge plays.

#include <nlohmann/json.hpp>

#include <cstdint>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzle.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "framework/util/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Json entry = qelvar::parseMsgPack(engine::ByteView(data, size));
    if (entry.is_array()) {
        for (const Json& record : qelvar::elements(entry)) {
            from_json(record, *engine::makeRef<ChallengeCollection>());
            from_json(record, *engine::makeRef<ChallengePuzzle>());
        }
    } else if (!entry.is_null()) {
        const auto challenge = engine::makeRef<ChallengePuzzle>();
        from_json(entry, *challenge);
        const auto played = engine::makeRef<ChallengePuzzleData>();
        from_json(entry, *played);
        played->setChallenge(challenge.get());
    }
    return 0;
}
