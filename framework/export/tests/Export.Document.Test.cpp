#include <gtest/gtest.h>

#include "Export.Document.h"

namespace {

struct TTest_Header {
    QString Code;
    int Month = 0;
};

struct TTest_Detail {
    QString Name;
};

class TTestDocument final : public TContribDocument<TTest_Header, TTest_Detail> {};

TEST(ExportDocument, DetailsKeepTheirPlaceAndOrder)
{
    TTestDocument doc;
    EXPECT_EQ(doc.DetailCount(), 0);
    EXPECT_EQ(doc.Header().Month, 0);
    // The data forms fill a detail through the reference NewDetail returns,
    // often after appending others: it must stay valid.
    TTest_Detail& first = doc.NewDetail();
    for (int i = 1; i < 100; ++i)
        doc.NewDetail().Name = QString::number(i);
    first.Name = "first";
    EXPECT_EQ(doc.DetailCount(), 100);
    EXPECT_EQ(doc.Details(0).Name, "first");
    EXPECT_EQ(doc.Details(99).Name, "99");
    EXPECT_EQ(&doc.Details(0), &first);
    const TTestDocument& view = doc;
    EXPECT_THROW(view.Details(100), EArgumentOutOfRange);
    EXPECT_THROW(view.Details(-1), EArgumentOutOfRange);
}

} // namespace
