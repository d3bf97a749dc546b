#pragma once

// One player's way through the game from a fresh install, with the input/output worker and the transfers
// running alongside the engine thread, as they do on a phone: a first launch that registers and fetches the
// catalogue, the tutorial, finds, a win, a picture downloaded, the coin hunt, a challenge from the modes'
// packs and a day's rounds of the daily task, the update offer, signing in, a game in another language,
// feedback with a picture, the app sent to the background and back, and later launches that upload the
// analytics of the earlier ones.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "tests/play/Game.h"

namespace soak {

/// What a play-through made the game do.
struct PlayFigures {
    /// In the foreground, by the game's clock, which counts whole seconds.
    long frames = 0;
    /// That reached the local server, of every kind.
    long requests = 0;
    /// Pictures, packs and patches fetched whole.
    long downloads = 0;
    /// Analytics events that the server accepted.
    long events = 0;
};

class PlayThrough {
public:
    /// Launches the game for the first time. Every choice comes from `chance`; what the game does is added to
    /// `figures` as it goes, also when a step fails.
    PlayThrough(engine::Random& chance, PlayFigures& figures);

    /// Throws what stops the player. `step` hears the name of each step as it begins.
    void run(const std::function<void(const std::string& step)>& step);

private:
    void followTutorial();
    void findSome();
    void win();
    void playNextPicture();
    void playDownloadedPicture();
    void huntCoins();
    void playChallenge();
    void playDaily();
    void signIn();
    void playInAnotherLanguage();
    void sendFeedback();
    void restart();

    void find(int count);
    void leaveAndComeBack();
    /// From the settings of the game that is being played, which is built again in that language.
    void switchLanguage(const std::string& name);
    void goHome();
    void closeUpdateOffer();
    void tapIntoGame(const std::string& button);
    void tapFirst(const std::string& what);
    /// Scrolls the list that holds it until it can be tapped.
    void tapInList(const std::string& what);
    /// In the world, in the order of drawing; throws when there is none.
    std::vector<engine::Rect> boxesOf(const std::string& what);
    /// Counts what the game has done since the last call, before its driver goes.
    void tally();

    engine::Random& _chance;
    PlayFigures& _figures;
    tests::Game _game;
    std::time_t _clockAtTally;
    /// Since then, in the background, where no frame is drawn.
    std::time_t _secondsAway = 0;
};

}  // namespace soak
