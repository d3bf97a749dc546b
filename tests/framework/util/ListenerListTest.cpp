/*
 * Checks that a ListenerList may be changed by a listener while notify is walking through it.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/util/ListenerList.h"

namespace {

struct Ear {
    char name;
};

TEST(ListenerListTest, OneThatLeavesIsNotCalledAndOneThatJoinsWaits) {
    Ear a{'a'}, b{'b'}, c{'c'}, d{'d'};
    qelvar::ListenerList<Ear> list;
    for (Ear* ear : {&a, &b, &c}) list.add(ear);

    std::string heard;
    list.notify([&](Ear& ear) {
        heard += ear.name;
        if (&ear != &a) return;
        // The first listener removes itself and one not yet reached, then adds another. This round
        // must skip b, still reach c, and leave d for the next round.
        list.remove(&a);
        list.remove(&b);
        list.add(&d);
    });
    EXPECT_EQ(heard, "ac");

    list.notify([&](Ear& ear) { heard += ear.name; });
    // The text goes on from "ac", so the second round contributed "cd".
    EXPECT_EQ(heard, "accd");
}

}  // namespace
