#include "Written.Totals.h"

#include <gtest/gtest.h>

int ExpectTotalsOfWrittenAmounts(const std::function<QByteArray(int count, Currency amount)>& file)
{
    // Three members of 10.4040 add to 31.2120 where the sen written add to
    // 31.20; three of 10.40 to 31.20 where the ringgit written add to 30.
    const std::pair<Currency, Currency> pairs[] = { { 10.4040_cur, 10.40_cur }, { 10.40_cur, 10_cur } };
    int alike = 0;
    for (const auto& [a, b] : pairs) {
        SCOPED_TRACE(("amounts " + a.ToString() + " and " + b.ToString()).toStdString());
        if (file(1, a) != file(1, b))
            continue;
        ++alike;
        EXPECT_EQ(file(3, a), file(3, b));
    }
    return alike;
}
