/*
 * Checks how a message type is resolved to an OkAction, its box outcome plus an optional callback,
 * first for the types known from construction and then for one registered through add().
 */
#include "mainmenu/MessageTypes.h"

#include <gtest/gtest.h>

using mainmenu::MessageTypes;
using mainmenu::OkAction;
using Box = OkAction::Box;

TEST(MessageTypes, TheScreenQuitsOnItsOwnTypesAndClosesOnEveryOther)
{
    const MessageTypes types;
    // The near miss liberareS2 beside liberareS shows that a shared prefix is not enough to quit.
    const std::pair<const char *, Box> cases[] = {
        { "uscitaApp", Box::QuitApp }, { "liberareS", Box::QuitApp }, { "liberareS2", Box::Close },
        { "elimBat", Box::Close },     { "elimBat2", Box::Close },    { "", Box::Close },
        { "UscitaApp", Box::Close }, // types are exact
    };
    for (const auto &[type, box] : cases) {
        const OkAction &action = types.forType(QString::fromLatin1(type));
        EXPECT_EQ(action.box, box) << type;
        EXPECT_FALSE(action.run) << type;
    }
}

TEST(MessageTypes, APartRegistersTheActionOfItsType)
{
    MessageTypes types;
    int sent = 0;
    types.add(QStringLiteral("senzaEmail"), { Box::KeepOpen, [&] { ++sent; } });

    const OkAction &action = types.forType(QStringLiteral("senzaEmail"));
    EXPECT_EQ(action.box, Box::KeepOpen);
    // ASSERT ends the test here when no callback is stored, so the call below never runs on an
    // empty one.
    ASSERT_TRUE(action.run);
    action.run();
    EXPECT_EQ(sent, 1);
    // the others keep their behaviour
    EXPECT_EQ(types.forType(QStringLiteral("uscitaApp")).box, Box::QuitApp);
    EXPECT_FALSE(types.forType(QStringLiteral("elimBat")).run);
}
