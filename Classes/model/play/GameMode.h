#pragma once

/// The kinds of game. `Classic` includes a picture's extra rounds, and `EventTask` is the coin hunt.
enum class GameMode { Classic, Challenge, DailyTask, EventTask };
