#pragma once

#include <string>

namespace engine {
class Action;
}

/// The game's sound effects, music and vibration, each behind the player's switch for it. A switch is read at
/// every call, and does nothing to what is already playing. Engine thread only.
class Sounds {
public:
    enum class EffectType {
        // The main game
        CLICK,
        RIGHT,
        RIGHT_FOOTER,
        CLOUDS_IN,
        CLOUDS_OUT,
        FOOTER_UP,
        FOOTER_DOWN,
        BOARD_OPEN,
        BOARD_CLOSE,
        FIRECRACKER,
        MEDAL_WIN,
        MEDAL_SHOW,
        MEDAL_BOARD_POP,
        BOX_SHAKE,
        BOX_OPEN,
        BOX_PRIZE,
        GUIDE_PROMPT,
        NEW_AREA,
        NEW_AREA_CLOUDS,
        NEW_WORLD,
        CONGRATS_COIN,
        COIN_SHOW,
        COIN_SHINE,
        COIN_COLLECT,
        CONGRATS_MAG,
        TOOL_POP,
        TOOL_POP_MELODY,
        TOOL_COLLECT,
        MAGNIFY_USE,

        // Challenges
        CHALLENGE_DEFAULT_TAP,
        CHALLENGE_TIME_OUT,
        CHALLENGE_WIN_MEDAL,
        CHALLENGE_MEDAL_SHOW,
        CHALLENGE_MEDAL_COLLECT,

        // Daily tasks
        DAILY_PROMOTION_POP,
        DAILY_STAR_POP,
        DAILY_LIGHT_CIRCLE,
        DAILY_PROGRESS_INCREASE,
        DAILY_BOX_JUMP,
        DAILY_BOX_SLIDE,

        // The coin hunt
        EVENT_PROMOTION_POP,
        EVENT_DEFAULT_TAP,
        EVENT_ALARM_OVER,
        EVENT_TIME_EXHAUST,
        EVENT_TIME_PROLONG,
        EVENT_COIN_CRASH,
    };

    Sounds() = delete;

    /// Loads the effects of the main game, so that the first of each plays at once.
    static void preloadEffects();

    static void playEffect(EffectType type, bool loop = false);
    static void playEffect(const std::string& path);
    /// Plays the effect as a step of an animation.
    static engine::Action* effectAction(EffectType type);
    /// Stops the latest playback of that effect.
    static void stopEffect(EffectType type);

    static void vibrate();

    /// Does nothing while the music is playing.
    static void playBackgroundMusic();
    static void stopBackgroundMusic();

    // All four hold or release effects and music together.
    static void pauseMusic();
    static void resumeMusic();
    static void onEnterBackground() { pauseMusic(); }
    static void onEnterForeground() { resumeMusic(); }
};
