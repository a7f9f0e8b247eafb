/*
 * Checks how pictureAddress picks the folder from the file name: numbers below 2059995 stay in the
 * plain folder, while that number, higher ones and names that are not numbers go to the second
 * one.
 */
#include "wire/Pictures.h"

#include <gtest/gtest.h>

using namespace wire;

TEST(Pictures, FolderRule)
{
    const struct {
        const char *reference;
        const char *address;
    } cases[] = {
        { "123.png", "https://h/img/123.png" },
        { "2059994.png", "https://h/img/2059994.png" },
        { "2059995.png", "https://h/img2059995/2059995.png" },
        { "2060001.PNG", "https://h/img2059995/2060001.PNG" },
        { "cartello.png", "https://h/img2059995/cartello.png" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(pictureAddress(QStringLiteral("https://h/img"), QString::fromUtf8(c.reference)),
                  QString::fromUtf8(c.address))
            << c.reference;
}
