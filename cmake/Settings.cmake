# What whoever deploys the game chooses, for instance: cmake --preset release -DTROVIX_GAME_HOST=play.my.site
set(TROVIX_GAME_HOST game.trovix.example CACHE STRING "Host of the game server")
set(TROVIX_FEEDBACK_HOST feedback.harvex.example CACHE STRING "Host of the feedback service")
set(TROVIX_FILE_HOST files.harvex.example CACHE STRING "Host of the file-upload service")
set(TROVIX_WEB_HOST www.harvex.example CACHE STRING "Host of the privacy and terms pages")
set(TROVIX_MD5_KEY trovix_Feedback1 CACHE STRING "16 characters mixed into the signature of feedback reports")
