/*
 * Makes one job for each recipe in the sounds folder. A job reads the recipe and the instruments
 * when it runs and gives back one MP3.
 */
#include "content/builder/sounds/SoundJobs.h"

#include <nlohmann/json.hpp>

#include "content/builder/core/BuildError.h"
#include "content/builder/sounds/Mp3.h"
#include "content/builder/sounds/Recipe.h"

namespace content {

Jobs soundJobs(const Sources& sources) {
    const Path folder = sources.folder / "sounds";
    const Path instruments = instrumentsFile(sources);
    Jobs jobs;
    for (const Path& file : listFiles(folder, ".json")) {
        // This file lies among the recipes but is not one.
        if (file == instruments) continue;
        // Copies the paths but refers to `sources`, which must outlive the job.
        const auto make = [=, &sources] {
            return Outputs{
                {kAssets + "sfx/" + nameWithin(folder, file, ".mp3"), renderSoundFile(file, sources)}};
        };
        jobs.push_back({file, {file, instruments}, make});
    }
    return jobs;
}

Path instrumentsFile(const Sources& sources) {
    return sources.folder / "sounds/instruments.json";
}

std::string renderSoundFile(const Path& recipe, const Sources& sources) {
    // Read outside `blaming`, so that a fault in the instruments is not put down to the recipe.
    const Instruments instruments = readInstruments(instrumentsFile(sources));
    return blaming(recipe, [&] { return encodeMp3(playRecipe(readJson(recipe), instruments)); });
}

}  // namespace content
