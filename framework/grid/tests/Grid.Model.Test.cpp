// Grid models over in-memory datasets and business objects: what cells show
// and take, footers, sorting, edits through business rules, and Qt's own
// model checks.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <limits>
#include <QtTest/QAbstractItemModelTester>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Grid.Editors.h"
#include "Grid.Model.h"
#include "ValueFormat.h"

namespace {

TFieldDef GridTestDecimal(const QString& name, int scale)
{
    TFieldDef d { name, TFieldType::Decimal };
    d.Precision = 18;
    d.Scale = scale;
    return d;
}

// Code, Name, Amount (four decimals: Currency), Units (eight decimals),
// Hours (integer), Paid (date), Active (flag).
IMemDataSetPtr GridTestRows()
{
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    rows->AddField({ QStringLiteral("Code"), TFieldType::String, 10 });
    rows->AddField({ QStringLiteral("Name"), TFieldType::String, 40 });
    rows->AddField(GridTestDecimal(QStringLiteral("Amount"), 4));
    rows->AddField(GridTestDecimal(QStringLiteral("Units"), 8));
    rows->AddField({ QStringLiteral("Hours"), TFieldType::Integer });
    rows->AddField({ QStringLiteral("Paid"), TFieldType::Date });
    rows->AddField({ QStringLiteral("Active"), TFieldType::Boolean });
    struct TRow {
        const char* Code;
        const char* Name;
        const char* Amount;
        const char* Units;
        int Hours;
        TDateTime Paid;
        bool Active;
    };
    const TRow data[] = {
        { "E02", "siti", "1234.1", "0.33333333", 8, TDateTime::EncodeDate(2024, 3, 15), true },
        { "E01", "Ahmad", "0.1", "0.33333333", 7, TDateTime(), false },
        { "E03", "Siti", "0.2", "0.33333334", 9, TDateTime::EncodeDate(2024, 1, 31), true },
    };
    for (const auto& r : data) {
        rows->Append();
        rows->SetValue(QStringLiteral("Code"), TVariant(r.Code));
        rows->SetValue(QStringLiteral("Name"), TVariant(r.Name));
        rows->SetValue(QStringLiteral("Amount"), TVariant(Currency::Parse(QString::fromLatin1(r.Amount))));
        rows->SetValue(QStringLiteral("Units"), TVariant(TBcd::Parse(QString::fromLatin1(r.Units))));
        rows->SetValue(QStringLiteral("Hours"), TVariant(r.Hours));
        if (!r.Paid.IsNull())
            rows->SetValue(QStringLiteral("Paid"), TVariant(r.Paid));
        rows->SetValue(QStringLiteral("Active"), TVariant(r.Active));
        rows->Post();
    }
    rows->First();
    return rows;
}

class TGridTestFormat : public TValueFormat {
public:
    explicit TGridTestFormat(QString pattern) : FPattern(std::move(pattern)) {}
    QString GetDisplayFormat() const override { return FPattern; }

private:
    QString FPattern;
};

// Qt's model checks, their complaints collected instead of aborting.
class TGridModelChecks {
public:
    explicit TGridModelChecks(QAbstractItemModel* model)
    {
        FWarnings().clear();
        FPrevious = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg)
                FWarnings().push_back(text);
        });
        FTester = std::make_unique<QAbstractItemModelTester>(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    }
    ~TGridModelChecks() { qInstallMessageHandler(FPrevious); }
    QStringList Complaints() const { return FWarnings(); }

private:
    static QStringList& FWarnings()
    {
        static QStringList warnings;
        return warnings;
    }
    QtMessageHandler FPrevious;
    std::unique_ptr<QAbstractItemModelTester> FTester;
};

class GridModelTest : public ::testing::Test {
protected:
    void SetUp() override { FScope = std::make_unique<TDialogsOverride>(FDialogs); }
    void TearDown() override { FScope.reset(); }

    TGridColumns AllColumns(const IMemDataSetPtr& rows) { return TDataSetGridModel::ColumnsOf(*rows); }

    std::shared_ptr<TScriptedDialogs> FDialogs = std::make_shared<TScriptedDialogs>();
    std::unique_ptr<TDialogsOverride> FScope;
};

TEST_F(GridModelTest, CellsShowTheirExactValuesInTheColumnsFormats)
{
    auto rows = GridTestRows();
    TValueFormatPtr hours = std::make_shared<TGridTestFormat>(QStringLiteral("0.0 'h'"));
    TFormatFactory::Register(QStringLiteral("GridTest.Hours"), hours);
    rows->SetFieldMetadata(QStringLiteral("Hours"), QStringLiteral("GridTest.Hours"));
    TDataSetGridModel model(rows);
    auto columns = AllColumns(rows);
    columns[2].DisplayFormat = QStringLiteral(",0.00;(,0.00);-");
    model.SetColumns(columns);

    struct TCase {
        int Row;
        const char* Field;
        const char* Shown;
    } cases[] = {
        { 0, "Amount", "1,234.10" },
        { 1, "Amount", "0.10" },
        { 0, "Units", "0.33333333" },   // the field's own eight decimals
        { 0, "Hours", "8.0 h" },        // the field's named format
        { 0, "Paid", "15/03/2024" },
        { 1, "Paid", "" },              // no date
        { 0, "Active", "" },            // a check box, not a text
        { 1, "Name", "Ahmad" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.DisplayText(c.Row, model.ColumnOf(c.Field)), QString::fromLatin1(c.Shown)) << c.Field << " row " << c.Row;
    EXPECT_EQ(model.data(model.index(0, model.ColumnOf("Active")), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.data(model.index(1, model.ColumnOf("Active")), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.data(model.index(0, 2), TGridRole::Value).value<TVariant>(), TVariant(Currency::Parse(u"1234.1")));
    // Editing texts are plain and exact, so what is shown in an edit box
    // reads back as the same value.
    EXPECT_EQ(model.EditText(0, model.ColumnOf("Amount")), "1234.1");
    EXPECT_EQ(model.EditText(2, model.ColumnOf("Units")), "0.33333334");

    // A negative amount takes the format's second section, an empty one
    // shows as zero only where the column asks.
    rows->SetRecNo(1);
    rows->SetValue(QStringLiteral("Amount"), TVariant(Currency::Parse(u"-5")));
    rows->SetValue(QStringLiteral("Hours"), TVariant());
    columns[4].NullAsZero = true;
    columns[4].DisplayFormat = QStringLiteral("0.00");
    model.SetColumns(columns);
    EXPECT_EQ(model.DisplayText(1, 2), "(5.00)");
    EXPECT_EQ(model.DisplayText(1, 4), "0.00");
    EXPECT_EQ(model.DisplayText(1, 3), "0.33333333");
    TFormatFactory::UnRegister(QStringLiteral("GridTest.Hours"));
}

// A column that names no format shows a date day first and a time on the
// 12-hour clock, as every screen does: an afternoon tells the clocks apart.
TEST_F(GridModelTest, DatesAndTimesShowAsOnEveryScreen)
{
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    rows->AddFields({ { QStringLiteral("Day"), TFieldType::Date }, { QStringLiteral("At"), TFieldType::Time }, { QStringLiteral("Stamp"), TFieldType::DateTime } });
    rows->Append();
    rows->SetValue(QStringLiteral("Day"), TVariant(TDateTime::EncodeDate(2024, 3, 5)));
    rows->SetValue(QStringLiteral("At"), TVariant(TDateTime::FromMs((14 * 60 + 30) * 60000)));
    rows->SetValue(QStringLiteral("Stamp"), TVariant(TDateTime::EncodeDateTime(2024, 3, 5, 14, 30, 0)));
    rows->Post();
    TDataSetGridModel model(rows);
    model.SetColumns(AllColumns(rows));
    EXPECT_EQ(model.DisplayText(0, model.ColumnOf("Day")), "05/03/2024");
    EXPECT_EQ(model.DisplayText(0, model.ColumnOf("At")), "02:30 PM");
    EXPECT_EQ(model.DisplayText(0, model.ColumnOf("Stamp")), "05/03/2024 02:30 PM");
}

// A flag a host hands as "T"/"F" text is a check box that stores the
// texts; the same column over a whole number still reads and stores 1/0.
TEST_F(GridModelTest, ACheckColumnOverTextTicksAndStoresItsTexts)
{
    auto rows = TMemDataSet::New(QStringLiteral("Rows"));
    rows->AddField({ QStringLiteral("Text"), TFieldType::String, 1 });
    rows->AddField({ QStringLiteral("Number"), TFieldType::SmallInt });
    for (const auto& [text, number] : { std::pair { "T", 1 }, std::pair { "F", 0 }, std::pair { "", 0 } }) {
        rows->Append();
        if (*text)
            rows->SetValue(QStringLiteral("Text"), QString::fromLatin1(text));
        rows->SetValue(QStringLiteral("Number"), number);
        rows->Post();
    }
    TDataSetGridModel model(rows);
    TGridColumns columns = AllColumns(rows);
    for (auto& c : columns) {
        c.EditorName = kGridEditor_Check;
        c.CheckedText = QStringLiteral("T");
        c.UncheckedText = QStringLiteral("F");
    }
    model.SetColumns(columns);
    const auto state = [&](int row, int column) { return model.data(model.index(row, column), Qt::CheckStateRole).toInt(); };
    for (int column : { 0, 1 }) {
        EXPECT_EQ(state(0, column), Qt::Checked) << column;
        EXPECT_EQ(state(1, column), Qt::Unchecked) << column;
        EXPECT_EQ(state(2, column), Qt::Unchecked) << "empty: unticked";
        EXPECT_TRUE(model.flags(model.index(0, column)) & Qt::ItemIsUserCheckable);
        EXPECT_EQ(model.DisplayText(0, column), QString()) << "drawn as a box";
    }
    ASSERT_TRUE(model.setData(model.index(2, 0), int(Qt::Checked), Qt::CheckStateRole));
    ASSERT_TRUE(model.setData(model.index(0, 0), int(Qt::Unchecked), Qt::CheckStateRole));
    ASSERT_TRUE(model.setData(model.index(1, 1), int(Qt::Checked), Qt::CheckStateRole));
    EXPECT_EQ(model.Value(2, QStringLiteral("Text")).AsString(), "T");
    EXPECT_EQ(model.Value(0, QStringLiteral("Text")).AsString(), "F");
    EXPECT_EQ(model.Value(1, QStringLiteral("Number")).AsInteger(), 1);
}

TEST_F(GridModelTest, FootersCountTheRowsShownAndSumAmountsExactly)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    auto columns = AllColumns(rows);
    columns[0].Footer = TGridFooterKind::Count;
    columns[2].Footer = TGridFooterKind::Sum;
    columns[2].DisplayFormat = QStringLiteral(",0.00");
    columns[3].Footer = TGridFooterKind::Sum;
    columns[4].Footer = TGridFooterKind::Max;
    columns[5].Footer = TGridFooterKind::Min;
    model.SetColumns(columns);

    EXPECT_EQ(model.FooterText(0), "Count = 3");
    // 1234.1 + 0.1 + 0.2 is exactly 1234.4 (a sum of doubles is not).
    EXPECT_EQ(model.FooterValue(2), TVariant(Currency::Parse(u"1234.4")));
    EXPECT_EQ(model.FooterText(2), "1,234.40");
    // Eight-decimal units: thirds that add to exactly one, shown without
    // the places of no figure.
    EXPECT_EQ(model.FooterText(3), "1.00");
    EXPECT_EQ(model.FooterValue(4), TVariant(9));
    EXPECT_EQ(model.FooterText(5), "31/01/2024"); // the empty date is no minimum
    EXPECT_EQ(model.FooterText(1), "");

    // An edit through the grid moves the figures.
    int told = 0;
    QObject::connect(&model, &TGridModel::FootersChanged, [&] { ++told; });
    ASSERT_TRUE(model.SetEditText(1, 2, QStringLiteral("1,000.0001")));
    EXPECT_GT(told, 0);
    EXPECT_EQ(model.FooterValue(2), TVariant(Currency::Parse(u"2234.3001")));

    // A filter shows fewer rows: the figures are of those.
    rows->SetFilter(TMemFilter().Equal(QStringLiteral("Active"), TVariant(true)));
    model.Refresh();
    EXPECT_EQ(model.FooterText(0), "Count = 2");
    EXPECT_EQ(model.FooterValue(2), TVariant(Currency::Parse(u"1234.3")));
}

// A number column that names no format shows the field's figures, thousands
// apart: money's places as they are kept; a rate's two at least, and the
// places past them that hold a figure (a rate kept to eight places reads
// 1.25, not 1.25000000).
TEST_F(GridModelTest, ANumberWithoutAFormatShowsTheFiguresItHas)
{
    const struct {
        int Scale;
        const char* Value;
        const char* Shown;
    } cases[] = { { 8, "1.25", "1.25" }, { 8, "14.42307692", "14.42307692" }, { 8, "2", "2.00" }, { 4, "1234.5", "1,234.5000" },
        { 2, "2700", "2,700.00" }, { 0, "5", "5" } };
    for (const auto& c : cases) {
        auto rows = TMemDataSet::New(QStringLiteral("Rows"));
        rows->AddField(GridTestDecimal(QStringLiteral("Rate"), c.Scale));
        rows->Append();
        rows->SetValue(0, TVariant(TBcd::Parse(QString::fromLatin1(c.Value))));
        rows->Post();
        TDataSetGridModel model(rows);
        model.SetColumns(AllColumns(rows));
        EXPECT_EQ(model.DisplayText(0, 0), QLatin1String(c.Shown)) << c.Value << " at " << c.Scale;
    }
}

// An average is the exact sum over the rows with a value, per row, rounded
// once at the field's scale.
TEST_F(GridModelTest, AnAverageIsRoundedOnceAtTheFieldsScale)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    auto columns = AllColumns(rows);
    columns[2].Footer = TGridFooterKind::Average;
    columns[2].DisplayFormat = QStringLiteral(",0.0000");
    columns[3].Footer = TGridFooterKind::Average;
    model.SetColumns(columns);
    // (1234.1 + 0.1 + 0.2) / 3 = 411.4666...
    EXPECT_EQ(model.FooterText(2), "411.4667");
    // Three thirds that add to one: a third, at eight decimals.
    EXPECT_EQ(model.FooterText(3), "0.33333333");
    rows->SetFilter(TMemFilter().Equal(QStringLiteral("Name"), TVariant(QStringLiteral("nobody"))));
    model.Refresh();
    EXPECT_EQ(model.FooterText(2), "");
}

// A row filter of the model's own leaves its hidden rows out of every
// figure; amounts and whole numbers add up exactly even where their sum
// passes what 64 bits hold, and an empty amount is no row of an average.
TEST_F(GridModelTest, FootersAddOnlyTheRowsShownAndHoldSumsBeyond64Bits)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    auto columns = AllColumns(rows);
    columns[0].Footer = TGridFooterKind::Count;
    columns[2].Footer = TGridFooterKind::Sum;
    columns[4].Footer = TGridFooterKind::Sum;
    model.SetColumns(columns);
    model.SetRowFilter([](int sourceRow) { return sourceRow != 1; });
    EXPECT_EQ(model.FooterText(0), "Count = 2");
    EXPECT_EQ(model.FooterValue(2), TVariant(Currency::Parse(u"1234.3")));
    EXPECT_EQ(model.FooterValue(4), TVariant(int64_t(17)));
    columns[2].Footer = TGridFooterKind::Average;
    model.SetColumns(columns);
    EXPECT_EQ(model.FooterValue(2), TVariant(TBcd::Parse(u"617.1500")));

    auto big = TMemDataSet::New(QStringLiteral("Big"));
    big->AddField(GridTestDecimal(QStringLiteral("Amount"), 4));
    big->AddField({ QStringLiteral("Count"), TFieldType::BigInt });
    const Currency top = Currency::FromRaw(std::numeric_limits<int64_t>::max() - 1);
    for (int i = 0; i < 3; ++i) {
        big->Append();
        if (i < 2) {
            big->SetValue(0, TVariant(top));
            big->SetValue(1, TVariant(std::numeric_limits<int64_t>::max() - 1));
        }
        big->Post();
    }
    TDataSetGridModel bigModel(big);
    auto bigColumns = AllColumns(big);
    bigColumns[0].Footer = TGridFooterKind::Average;
    bigColumns[1].Footer = TGridFooterKind::Average;
    bigModel.SetColumns(bigColumns);
    EXPECT_EQ(bigModel.FooterValue(0), TVariant(TBcd::FromExact(Exact(top), 4)));
    EXPECT_EQ(bigModel.FooterText(1), bigModel.FormatValue(TVariant(std::numeric_limits<int64_t>::max() - 1), 1));
}

// A column of another table's row, found by this row's code: it shows,
// sorts and sums what the other row holds, and an edit can never reach the
// code it is looked up by.
TEST_F(GridModelTest, ALookupColumnShowsSortsAndSumsTheOtherRowAndTakesNoEdit)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    const QHash<QString, Currency> rates { { "E01", Currency::Parse(u"10.5") }, { "E02", Currency::Parse(u"0.25") } };
    auto columns = AllColumns(rows);
    TGridColumn rate;
    rate.FieldName = QStringLiteral("Rate.Amount");
    rate.KeyField = QStringLiteral("Code");
    rate.LookupDef = GridTestDecimal(QStringLiteral("Amount"), 4);
    rate.Footer = TGridFooterKind::Sum;
    rate.Lookup = [&rates](const TVariant& code) {
        const auto it = rates.constFind(code.AsString());
        return it == rates.constEnd() ? TVariant() : TVariant(*it);
    };
    columns.insert(columns.begin() + 1, rate);
    model.SetColumns(columns);
    const int c = model.ColumnOf(QStringLiteral("Rate.Amount"));
    ASSERT_EQ(c, 1);

    EXPECT_EQ(model.DisplayText(0, c), "0.2500"); // the looked-up field's own decimals
    EXPECT_EQ(model.DisplayText(1, c), "10.5000");
    EXPECT_EQ(model.DisplayText(2, c), ""); // no row has E03
    EXPECT_EQ(model.FieldType(c), TFieldType::Decimal);
    EXPECT_EQ(model.FooterValue(c), TVariant(Currency::Parse(u"10.75")));

    model.SortBy(c, Qt::DescendingOrder);
    EXPECT_EQ(model.Value(0, QStringLiteral("Code")).AsString(), "E01");
    EXPECT_EQ(model.Value(2, QStringLiteral("Code")).AsString(), "E03"); // nothing sorts first, so last here

    const QModelIndex cell = model.index(0, c);
    EXPECT_FALSE(model.flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.setData(cell, QStringLiteral("99"), Qt::EditRole));
    EXPECT_FALSE(model.SetValue(0, c, TVariant(Currency::Parse(u"99"))));
    EXPECT_EQ(model.Value(0, QStringLiteral("Code")).AsString(), "E01");

    // The key field must be one of the rows' fields.
    columns[1].KeyField = QStringLiteral("Employee");
    EXPECT_THROW(model.SetColumns(columns), EArgumentOutOfRange);
}

TEST_F(GridModelTest, SortingOrdersTheModelAndLeavesTheDatasetAlone)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    model.SetColumns(AllColumns(rows));
    auto codes = [&] {
        QStringList out;
        for (int r = 0; r < model.RowCount(); ++r)
            out << model.Value(r, 0).AsString();
        return out.join(',');
    };
    struct TCase {
        const char* Field;
        Qt::SortOrder Order;
        const char* Codes;
    } cases[] = {
        { "Code", Qt::AscendingOrder, "E01,E02,E03" },
        { "Name", Qt::AscendingOrder, "E01,E02,E03" },   // "siti" and "Siti" tie: dataset order
        { "Name", Qt::DescendingOrder, "E02,E03,E01" },
        { "Amount", Qt::AscendingOrder, "E01,E03,E02" }, // by value, not by text
        { "Paid", Qt::AscendingOrder, "E01,E03,E02" },   // no date first
        { "Hours", Qt::DescendingOrder, "E03,E02,E01" },
    };
    for (const auto& c : cases) {
        model.SortBy(model.ColumnOf(c.Field), c.Order);
        EXPECT_EQ(codes(), c.Codes) << c.Field;
    }
    model.SortBy(-1);
    EXPECT_EQ(codes(), "E02,E01,E03");

    // An edit reaches the row it was made on, whatever the order.
    model.SortBy(model.ColumnOf("Code"));
    ASSERT_TRUE(model.SetEditText(0, model.ColumnOf("Name"), QStringLiteral("Aminah")));
    rows->SetRecNo(1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Name"))->AsString(), "Aminah");
    rows->SetRecNo(0);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Code"))->AsString(), "E02"); // dataset order unchanged
}

TEST_F(GridModelTest, TypedTextIsReadExactlyOrRefusedWithTheOldValueKept)
{
    struct TCase {
        const char* Field;
        const char* Typed;
        bool Taken;
        TVariant Stored;
    } cases[] = {
        { "Amount", "1,234.5678", true, TVariant(Currency::Parse(u"1234.5678")) },
        { "Amount", "-0.0001", true, TVariant(Currency::Parse(u"-0.0001")) },
        { "Amount", "abc", false, TVariant(Currency::Parse(u"1234.1")) },
        { "Amount", "1.23456", false, TVariant(Currency::Parse(u"1234.1")) }, // would lose a digit
        { "Amount", "", true, TVariant() },
        { "Units", "0.12345678", true, TVariant(TBcd::Parse(u"0.12345678")) },
        { "Hours", "7.5", false, TVariant(8) },
        { "Paid", "29/02/2024", true, TVariant(TDateTime::EncodeDate(2024, 2, 29)) },
        { "Paid", "30/02/2024", false, TVariant(TDateTime::EncodeDate(2024, 3, 15)) },
    };
    for (const auto& c : cases) {
        auto rows = GridTestRows();
        rows->SetRecNo(2);
        TDataSetGridModel model(rows);
        model.SetColumns(AllColumns(rows));
        const int col = model.ColumnOf(c.Field);
        const size_t asked = FDialogs->Asked().size();
        EXPECT_EQ(model.SetEditText(0, col, QString::fromLatin1(c.Typed)), c.Taken) << c.Field << " " << c.Typed;
        EXPECT_EQ(model.Value(0, col), c.Stored) << c.Field << " " << c.Typed;
        ASSERT_EQ(FDialogs->Asked().size(), asked + (c.Taken ? 0 : 1)) << c.Field << " " << c.Typed;
        if (!c.Taken) {
            EXPECT_EQ(FDialogs->Asked().back().Kind, TQuestionKind::Error);
        }
        EXPECT_EQ(rows->RecNo(), 2) << "the dataset's current row stays where it was";
    }
}

TEST_F(GridModelTest, QtModelChecksFindNothingThroughResetsSortsAndEdits)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    TGridModelChecks checks(&model);
    auto columns = AllColumns(rows);
    columns[0].Footer = TGridFooterKind::Count;
    model.SetColumns(columns);
    model.SortBy(1, Qt::DescendingOrder);
    model.setData(model.index(1, 2), QStringLiteral("12.5"), Qt::EditRole);
    model.setData(model.index(1, 6), int(Qt::Checked), Qt::CheckStateRole);
    model.setData(model.index(0, 2), QVariant::fromValue(TVariant(Currency::Parse(u"3"))), TGridRole::Value);
    rows->Append();
    rows->SetValue(QStringLiteral("Code"), TVariant("E04"));
    rows->Post();
    model.Refresh();
    model.SortBy(-1);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_TRUE(checks.Complaints().isEmpty()) << checks.Complaints().join('\n').toStdString();
}

// Columns set three times under a hold reset the model's views once, to the
// last columns, when the hold ends (also when it ends by an error); Qt's
// checks find nothing, and without a hold every setting resets.
TEST_F(GridModelTest, ColumnsSetUnderAHoldResetTheViewsOnceToTheLast)
{
    auto rows = GridTestRows();
    TDataSetGridModel model(rows);
    TGridModelChecks checks(&model);
    int resets = 0, footers = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(&model, &TGridModel::FootersChanged, [&] { ++footers; });
    auto columns = AllColumns(rows);
    model.SetColumns({ columns[0] });
    EXPECT_EQ(resets, 1);
    {
        const TGridModel::TColumnsHold hold(model);
        model.SetColumns({ columns[0], columns[1] });
        EXPECT_EQ(model.ColumnOf(QStringLiteral("name")), 1); // the model itself has them at once
        {
            const TGridModel::TColumnsHold inner(model);
            model.SetColumns({ columns[0], columns[1], columns[2] });
        }
        model.SetColumns({ columns[0], columns[2], columns[1], columns[3] });
        EXPECT_EQ(resets, 1);
    }
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(footers, 2);
    EXPECT_EQ(model.columnCount(), 4);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Amount");
    EXPECT_EQ(model.data(model.index(0, 2)).toString(), "siti");

    try {
        const TGridModel::TColumnsHold hold(model);
        model.SetColumns({ columns[4] });
        TGridColumn missing;
        missing.FieldName = QStringLiteral("NoSuchField");
        model.SetColumns({ missing });
    } catch (const EArgumentOutOfRange&) {
    }
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.Column(0).FieldName, "Hours");
    {
        const TGridModel::TColumnsHold idle(model); // nothing set: no reset
    }
    EXPECT_EQ(resets, 3);
    model.SetColumns(columns);
    model.SetColumns(columns);
    EXPECT_EQ(resets, 5);
    EXPECT_TRUE(checks.Complaints().isEmpty()) << checks.Complaints().join('\n').toStdString();
}

// ---- business objects

// A rate may not be negative; "Code" takes capitals and shows with a mark;
// "Name" follows "Code" on a new code; a post needs a name.
class TGridTestRule_Amount : public TRule_Value {
public:
    void DoValidate(IBO&, const QString&, TVariant& value) override
    {
        if (!value.IsNull() && value.AsCurrency().Sign() < 0)
            throw EUserError(QStringLiteral("The amount cannot be negative"));
    }
};
class TGridTestRule_Code : public TRule_Value {
public:
    void DoValidate(IBO&, const QString&, TVariant& value) override { value = TVariant(value.AsString().toUpper()); }
    void DoChange(IBO& bo, const QString&, const TVariant& value) override
    {
        if (value.AsString() == QLatin1String("X"))
            throw EUserError(QStringLiteral("X is kept for the system"));
        bo.SetFieldValue(QStringLiteral("Name"), TVariant(QStringLiteral("New ") + value.AsString()));
    }
    void DoGetDisplayText(IBO&, const QString&, QString& text) override { text = QStringLiteral("#") + text; }
};
class TGridTestRule_Post : public TRule_BO {
public:
    void DoBeforePost(IBO& bo) override
    {
        if (bo.GetFieldValue(QStringLiteral("Name")).AsString().isEmpty())
            throw EUserError(QStringLiteral("The name is missing"));
    }
};
class TGridTestBO : public TBO {
public:
    using TBO::TBO;

protected:
    void CreateRules(IRules& rules) override
    {
        TBO::CreateRules(rules);
        rules.Add(std::make_shared<TGridTestRule_Post>());
        rules.Add(QStringLiteral("Amount"), std::make_shared<TGridTestRule_Amount>());
        rules.Add(QStringLiteral("Code"), std::make_shared<TGridTestRule_Code>());
    }
};

class GridBOModelTest : public GridModelTest {
protected:
    std::shared_ptr<TGridTestBO> BO = std::make_shared<TGridTestBO>(TDataStore::New(GridTestRows()));
    TBOGridModel Model { BO };
    void SetUp() override
    {
        GridModelTest::SetUp();
        auto rows = BO->DataStore()->Rows();
        Model.SetColumns(AllColumns(rows));
    }
    int Col(const char* field) const { return Model.ColumnOf(QString::fromLatin1(field)); }
};

TEST_F(GridBOModelTest, ARefusingRuleKeepsTheOldValueAndIsToldThroughTheDialogService)
{
    struct TCase {
        int Row;
        const char* Field;
        TVariant Value;
        const char* Told;
    } cases[] = {
        { 1, "Amount", TVariant(Currency::Parse(u"-1")), "The amount cannot be negative" }, // refused before it is taken
        { 2, "Code", TVariant("x"), "X is kept for the system" },                           // taken, then undone
    };
    for (const auto& c : cases) {
        const TVariant before = Model.Value(c.Row, Col(c.Field));
        const size_t asked = FDialogs->Asked().size();
        EXPECT_FALSE(Model.SetValue(c.Row, Col(c.Field), c.Value)) << c.Field;
        EXPECT_EQ(Model.Value(c.Row, Col(c.Field)), before) << c.Field;
        ASSERT_EQ(FDialogs->Asked().size(), asked + 1);
        EXPECT_EQ(FDialogs->Asked().back().Text, c.Told);
        EXPECT_EQ(FDialogs->Asked().back().Kind, TQuestionKind::Error);
    }
    // A refused edit through Qt's own path leaves the cell as it was.
    EXPECT_FALSE(Model.setData(Model.index(0, Col("Amount")), QStringLiteral("-3"), Qt::EditRole));
    EXPECT_EQ(Model.DisplayText(0, Col("Amount")), "1,234.1000");
}

TEST_F(GridBOModelTest, AnEditRunsTheFieldsRulesAndShowsWhatTheyWrote)
{
    QList<int> changedRows;
    QObject::connect(&Model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        if (from.column() <= Col("Name") && to.column() >= Col("Name"))
            changedRows << from.row();
    });
    ASSERT_TRUE(Model.setData(Model.index(1, Col("Code")), QStringLiteral("e09"), Qt::EditRole));
    EXPECT_EQ(Model.Value(1, Col("Code")), TVariant("E09"));     // the rule's adjustment
    EXPECT_EQ(Model.Value(1, Col("Name")), TVariant("New E09")); // the rule's other field
    EXPECT_TRUE(changedRows.contains(1));
    EXPECT_EQ(Model.DisplayText(1, Col("Code")), "#E09");        // the rule's text
    EXPECT_EQ(Model.EditingRow(), 1);                            // open until the user leaves the row
    EXPECT_TRUE(Model.PostEdit());
    EXPECT_EQ(Model.EditingRow(), -1);
}

TEST_F(GridBOModelTest, ARefusedPostLeavesTheRowInEditAsTyped)
{
    ASSERT_TRUE(Model.SetEditText(0, Col("Name"), QString()));
    EXPECT_FALSE(Model.PostEdit());
    EXPECT_EQ(FDialogs->Texts().back(), "The name is missing");
    EXPECT_EQ(Model.EditingRow(), 0);
    // An edit of another row posts this one first: refused, nothing of the
    // other row changes and this row keeps what was typed.
    EXPECT_FALSE(Model.SetEditText(2, Col("Hours"), QStringLiteral("1")));
    EXPECT_EQ(Model.Value(2, Col("Hours")), TVariant(9));
    EXPECT_EQ(Model.Value(0, Col("Name")).AsString(), "");
    EXPECT_EQ(Model.EditingRow(), 0);
    ASSERT_TRUE(Model.SetEditText(0, Col("Name"), QStringLiteral("Siti")));
    EXPECT_TRUE(Model.SetEditText(2, Col("Hours"), QStringLiteral("1")));
    EXPECT_EQ(Model.EditingRow(), 2);
}

TEST_F(GridBOModelTest, QtModelChecksFindNothingThroughRuleEdits)
{
    TGridModelChecks checks(&Model);
    Model.SortBy(Col("Code"));
    Model.setData(Model.index(2, Col("Code")), QStringLiteral("a1"), Qt::EditRole);
    Model.setData(Model.index(0, Col("Amount")), QStringLiteral("-1"), Qt::EditRole);
    Model.PostEdit();
    Model.SortBy(Col("Name"), Qt::DescendingOrder);
    EXPECT_TRUE(checks.Complaints().isEmpty()) << checks.Complaints().join('\n').toStdString();
}

} // namespace
