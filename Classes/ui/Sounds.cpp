/*
 * Plays effects and music through the shared audio player, and vibrates, after checking the
 * player's switches. The ids of what was started are kept in one shared Playbacks: the latest id
 * for each effect type, which stopEffect() uses, and the music's id, which also tells that the
 * music has been started. Stopping, pausing and resuming do not look at the switches, so they
 * still work on sounds that began before a switch was turned off.
 */
#include "Classes/ui/Sounds.h"

#include <map>
#include <optional>

#include "Classes/model/player/Settings.h"
#include "bridge/Haptics.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Singleton.h"

using namespace engine;
using enum Sounds::EffectType;

namespace {

constexpr char kMusicFile[] = "sfx/common/game_bg.mp3";
constexpr int kVibrationMilliseconds = 80;
constexpr int kVibrationAmplitude = 150;
// Preloading compares enum values with this one, so the order in EffectType matters: a main game
// effect that is declared after it is not preloaded.
constexpr auto kLastMainGameEffect = MAGNIFY_USE;

// Every effect type needs an entry, because playEffect() looks it up with at(), which throws for a
// missing key.
const std::map<Sounds::EffectType, const char*> kEffectFiles{
    {CLICK, "sfx/common/click.mp3"},
    {RIGHT, "sfx/right.mp3"},
    {RIGHT_FOOTER, "sfx/right_footer.mp3"},
    {CLOUDS_IN, "sfx/common/clouds_in.mp3"},
    {CLOUDS_OUT, "sfx/common/clouds_out.mp3"},
    {FOOTER_UP, "sfx/common/footer_up.mp3"},
    {FOOTER_DOWN, "sfx/common/footer_down.mp3"},
    {BOARD_OPEN, "sfx/common/board_open.mp3"},
    {BOARD_CLOSE, "sfx/common/board_close.mp3"},
    {FIRECRACKER, "sfx/common/firecraker.mp3"},
    {MEDAL_WIN, "sfx/common/medal_win.mp3"},
    {MEDAL_SHOW, "sfx/common/medal_show.mp3"},
    {MEDAL_BOARD_POP, "sfx/common/medal_board_pop.mp3"},
    {BOX_SHAKE, "sfx/common/box_shake.mp3"},
    {BOX_OPEN, "sfx/common/box_open.mp3"},
    {BOX_PRIZE, "sfx/common/box_prize.mp3"},
    {GUIDE_PROMPT, "sfx/common/guide_prompt.mp3"},
    {NEW_AREA, "sfx/new_area.mp3"},
    {NEW_AREA_CLOUDS, "sfx/new_area_clouds.mp3"},
    {NEW_WORLD, "sfx/new_world.mp3"},
    {CONGRATS_COIN, "sfx/tool/congrats_coin.mp3"},
    {COIN_SHOW, "sfx/tool/coin_show.mp3"},
    {COIN_SHINE, "sfx/tool/coin_shine.mp3"},
    {COIN_COLLECT, "sfx/tool/coin_collect.mp3"},
    {CONGRATS_MAG, "sfx/tool/congrats_mag.mp3"},
    {TOOL_POP, "sfx/tool/tool_pop.mp3"},
    {TOOL_POP_MELODY, "sfx/tool/tool_pop_melody.mp3"},
    {TOOL_COLLECT, "sfx/tool/tool_collect.mp3"},
    {MAGNIFY_USE, "sfx/tool/magnify_use.mp3"},
    {CHALLENGE_DEFAULT_TAP, "sfx/challenge/default_tap.mp3"},
    {CHALLENGE_TIME_OUT, "sfx/challenge/time_out.mp3"},
    {CHALLENGE_WIN_MEDAL, "sfx/challenge/win_medal.mp3"},
    {CHALLENGE_MEDAL_SHOW, "sfx/challenge/medal_show.mp3"},
    {CHALLENGE_MEDAL_COLLECT, "sfx/challenge/medal_collect.mp3"},
    {DAILY_PROMOTION_POP, "sfx/daily_task/promotion_pop.mp3"},
    {DAILY_STAR_POP, "sfx/daily_task/star_pop.mp3"},
    {DAILY_LIGHT_CIRCLE, "sfx/daily_task/light_circle.mp3"},
    {DAILY_PROGRESS_INCREASE, "sfx/daily_task/progress_increase.mp3"},
    {DAILY_BOX_JUMP, "sfx/daily_task/box_jump.mp3"},
    {DAILY_BOX_SLIDE, "sfx/daily_task/box_slide.mp3"},
    {EVENT_PROMOTION_POP, "sfx/event_task/promotion_pop.mp3"},
    {EVENT_DEFAULT_TAP, "sfx/event_task/default_tap.mp3"},
    {EVENT_ALARM_OVER, "sfx/event_task/alarm_over.mp3"},
    {EVENT_TIME_EXHAUST, "sfx/event_task/time_exhaust.mp3"},
    {EVENT_TIME_PROLONG, "sfx/event_task/time_prolong.mp3"},
    {EVENT_COIN_CRASH, "sfx/event_task/coin_crash.mp3"},
};

// Has room for one id per effect. When an effect is played twice, the second id replaces the
// first, and stopEffect() reaches only the second.
struct Playbacks {
    std::map<Sounds::EffectType, AudioId> latestOfEffect;
    std::optional<AudioId> music;
};

Playbacks& playbacks() {
    return singleton<Playbacks>();
}

bool isOn(const char* switchKey) {
    // A switch that has never been stored counts as on.
    return Settings::getBool(switchKey, true);
}

}  // namespace

void Sounds::preloadEffects() {
    for (const auto& [type, file] : kEffectFiles) {
        if (type <= kLastMainGameEffect) Audio::shared().preload(file);
    }
}

void Sounds::playEffect(EffectType type, bool loop) {
    if (!isOn(Settings::kSoundOn)) return;
    // With sound off this is not reached, so the id of an earlier playback stays in place and can
    // still be stopped.
    playbacks().latestOfEffect[type] = Audio::shared().play(kEffectFiles.at(type), loop);
}

void Sounds::playEffect(const std::string& path) {
    // The id is not kept, so stopEffect() cannot stop a sound played by its path.
    if (isOn(Settings::kSoundOn)) Audio::shared().play(path);
}

Action* Sounds::effectAction(EffectType type) {
    // The switch is read when the step runs, not when the action is built.
    return act::call([type] { playEffect(type); });
}

void Sounds::stopEffect(EffectType type) {
    // extract() takes the entry out as it reads it, so a second call finds nothing and does
    // nothing.
    if (const auto latest = playbacks().latestOfEffect.extract(type)) Audio::shared().stop(latest.mapped());
}

void Sounds::vibrate() {
    if (isOn(Settings::kVibrateOn)) zumbra::vibrateOneShot(kVibrationMilliseconds, kVibrationAmplitude);
}

void Sounds::playBackgroundMusic() {
    // Without the check for an id, a second call would start another loop over the first and lose
    // the id needed to stop that one.
    if (!isOn(Settings::kMusicOn) || playbacks().music) return;
    playbacks().music = Audio::shared().play(kMusicFile, /*loop=*/true);
}

void Sounds::stopBackgroundMusic() {
    if (playbacks().music) Audio::shared().stop(*playbacks().music);
    // Forgetting the id is what lets playBackgroundMusic() start the music again.
    playbacks().music.reset();
}

void Sounds::pauseMusic() {
    // The music's id stays, so playBackgroundMusic() does nothing during a pause.
    Audio::shared().pauseAll();
}

void Sounds::resumeMusic() {
    Audio::shared().resumeAll();
}
