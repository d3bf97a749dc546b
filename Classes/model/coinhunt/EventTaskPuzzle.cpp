/*
 * Gives every task the same three texts, looked up by key through L_STR, whatever its id or hours.
 */
#include "Classes/model/coinhunt/EventTaskPuzzle.h"

#include "framework/text/Strings.h"

std::string EventTaskPuzzle::getName() const {
    return qelvar::L_STR("COIN RUSH");
}

std::string EventTaskPuzzle::getStartDesc() const {
    return qelvar::L_STR("EVENT_TASK_COIN_RUSH_START");
}

std::string EventTaskPuzzle::getQuitDesc() const {
    return qelvar::L_STR("EVENT_TASK_COIN_RUSH_QUIT");
}
