// Grid models over in-memory datasets and business objects.

#include <gtest/gtest.h>

#include "Grid.Model.h"

namespace {

IMemDataSetPtr GridTestRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    rows->AddField({ QStringLiteral("Code"), TFieldType::String, 10 });
    TFieldDef amount { QStringLiteral("Amount"), TFieldType::Decimal };
    amount.Precision = 18;
    amount.Scale = 4;
    rows->AddField(amount);
    for (auto [code, value] : { std::pair { "B", "10.25" }, { "A", "0.05" }, { "C", "1234.1" } }) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), TVariant(code));
        rows->SetValue(QStringLiteral("Amount"), TVariant(Currency::Parse(QString::fromLatin1(value))));
        rows->Post();
    }
    return rows;
}

TEST(GridModelTest, ShowsDatasetRowsWithCountAndSumFooters)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    TGridColumns columns = TDataSetGridModel::ColumnsOf(*rows);
    columns[0].Footer = TGridFooterKind::Count;
    columns[1].Footer = TGridFooterKind::Sum;
    columns[1].DisplayFormat = QStringLiteral(",0.00");
    model.SetColumns(columns);

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.DisplayText(2, 1), "1,234.10");
    EXPECT_EQ(model.FooterText(0), "Count = 3");
    EXPECT_EQ(model.FooterValue(1), TVariant(Currency::Parse(u"1244.4")));
}

} // namespace
