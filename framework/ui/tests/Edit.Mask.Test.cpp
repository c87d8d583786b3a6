// Edit masks as the system writes them: how a stored value shows, what a
// masked edit's text stores, and Qt's mask of the same places.

#include <gtest/gtest.h>

#include "Edit.Mask.h"

TEST(EditMask, ShowsStoresAndTranslatesTheSystemsMasks)
{
    const struct {
        const char* Mask;
        const char* Value;
        const char* Shown;
        const char* Typed; // as a masked edit shows it, blanks in place
        const char* Stored;
        const char* QtMask;
        const char* Checks;
    } cases[] = {
        { "000000\\-00\\-0000;0; ", "880702145566", "880702-14-5566", "880702-14-5566", "880702145566", "000000-00-0000; ",
            "the identity card: literals shown, not stored" },
        { "000000\\-00\\-0000;0; ", "8807021", "8807021", "880702-1 -    ", "8807021", "000000-00-0000; ",
            "a number in part shows as it is; the blanks typed are left out" },
        { "000000\\-00\\-0000;0; ", "880702-14-5566", "880702-14-5566", "      -  -    ", "", "000000-00-0000; ",
            "a value kept with its dashes shows as it is; nothing typed stores nothing" },
        { "00/00;1;_", "1224", "12/24", "12/24", "12/24", "00/00;_", "literals stored, the default blank" },
        { "LL\\A000", "AB1", "AB1", "ABA1__", "ABA1", "aa\\A000;_", "a literal Qt reads as a place is escaped for it" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        const TEditMask mask(QString::fromLatin1(c.Mask));
        EXPECT_EQ(mask.Format(QString::fromLatin1(c.Value)), QLatin1String(c.Shown));
        EXPECT_EQ(mask.Stored(QString::fromLatin1(c.Typed)), QLatin1String(c.Stored));
        EXPECT_EQ(mask.InputMask(), QLatin1String(c.QtMask));
    }
}
