// The folder of the player's settings, from the two variables that name it.
#include "platform/config_folder.h"

#include <gtest/gtest.h>

TEST(ConfigFolder, AnAbsoluteXdgFolderWinsElseTheHomeFolderElseNone) {
    struct Case {
        const char *xdg, *home, *folder;
    };
    const Case cases[] = {
        {"/x/conf", "/home/p", "/x/conf"},
        {nullptr, "/home/p", "/home/p/.config"},
        {"", "/home/p", "/home/p/.config"},
        {"conf", "/home/p", "/home/p/.config"},  // relative: not to be used
        {"~/conf", "/home/p", "/home/p/.config"},
        {nullptr, "home/p", ""},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConfigFolderFrom(c.xdg, c.home), c.folder)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}
