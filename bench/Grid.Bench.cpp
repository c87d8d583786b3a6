// A grid over 10,000 rows of 40 columns shown offscreen, beside reading the
// same rows into the in-memory dataset it shows, in one process, round by
// round; then the grid sorted by a text column with two amount footers. The
// program prints the median of each and the ratio. Goals: showing the grid
// costs at most twice the read (the grid reads only what it paints, so its
// cost must not grow with the rows), and the sort with its footers takes
// under 0.3 s.
//
// Tessaly.Grid.Bench [rows] [rounds]

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Bench.Result.h"

namespace {

constexpr int kTexts = 10;   // Code and nine texts
constexpr int kAmounts = 20; // amounts, four decimals
constexpr int kCounts = 6;   // whole numbers
constexpr int kDates = 4;
constexpr int kFields = kTexts + kAmounts + kCounts + kDates;
static_assert(kFields == 40);

uint64_t gGridBenchState = 88172645463325252ull;
uint64_t GridBenchNext()
{
    gGridBenchState ^= gGridBenchState << 13;
    gGridBenchState ^= gGridBenchState >> 7;
    gGridBenchState ^= gGridBenchState << 17;
    return gGridBenchState;
}

TFieldDefs GridBenchFields()
{
    TFieldDefs defs;
    for (int i = 0; i < kTexts; ++i)
        defs.push_back({ i == 0 ? QStringLiteral("Code") : QStringLiteral("Text%1").arg(i), TFieldType::String, 40 });
    for (int i = 0; i < kAmounts; ++i) {
        TFieldDef d { QStringLiteral("Amount%1").arg(i), TFieldType::Decimal };
        d.Precision = 18;
        d.Scale = 4;
        defs.push_back(d);
    }
    for (int i = 0; i < kCounts; ++i)
        defs.push_back({ QStringLiteral("Count%1").arg(i), TFieldType::Integer });
    for (int i = 0; i < kDates; ++i)
        defs.push_back({ QStringLiteral("Date%1").arg(i), TFieldType::Date });
    return defs;
}

// The rows as a query hands them over: one value per field.
std::vector<std::vector<TVariant>> GridBenchSource(int rows)
{
    std::vector<std::vector<TVariant>> out(static_cast<size_t>(rows));
    static const char* names[] = { "Ahmad", "Siti", "Tan", "Kumar", "Lim", "Nur", "Wong", "Raj" };
    for (int r = 0; r < rows; ++r) {
        auto& row = out[size_t(r)];
        row.reserve(kFields);
        row.emplace_back(QStringLiteral("E%1").arg(r, 5, 10, QLatin1Char('0')));
        for (int i = 1; i < kTexts; ++i)
            row.emplace_back(QString::fromLatin1(names[GridBenchNext() % 8]) + QString::number(GridBenchNext() % 1000));
        for (int i = 0; i < kAmounts; ++i)
            row.emplace_back(Currency::FromRaw(int64_t(GridBenchNext() % 100000000) - 20000000));
        for (int i = 0; i < kCounts; ++i)
            row.emplace_back(int(GridBenchNext() % 500));
        for (int i = 0; i < kDates; ++i)
            row.emplace_back(TDateTime::EncodeDate(2024, 1 + int(GridBenchNext() % 12), 1 + int(GridBenchNext() % 28)));
    }
    return out;
}

IMemDataSetPtr GridBenchRead(const std::vector<std::vector<TVariant>>& source)
{
    auto ds = TMemDataSet::New(QStringLiteral("Rows"));
    ds->AddFields(GridBenchFields());
    for (const auto& row : source) {
        ds->Append();
        for (int f = 0; f < kFields; ++f)
            ds->SetValue(f, row[size_t(f)]);
        ds->Post();
    }
    return ds;
}

double GridBenchMedian(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    TOffscreenKit::App();
    const auto source = GridBenchSource(rows);

    std::vector<double> read, shown, sorted;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer t;
        t.start();
        auto ds = GridBenchRead(source);
        read.push_back(double(t.nsecsElapsed()) / 1e9);

        t.restart();
        {
            TDataSetGridModel model(ds);
            auto columns = TDataSetGridModel::ColumnsOf(*ds);
            columns[0].Footer = TGridFooterKind::Count;
            model.SetColumns(columns);
            TGridView grid;
            grid.SetModel(&model);
            const QImage image = TOffscreenKit::Capture(&grid);
            if (TOffscreenKit::IsBlank(image)) {
                std::fprintf(stderr, "the grid drew nothing\n");
                return 1;
            }
            shown.push_back(double(t.nsecsElapsed()) / 1e9);

            // Sort by a text column and total two amount columns, as the
            // user's click on the header does.
            auto withFooters = columns;
            withFooters[kTexts].Footer = TGridFooterKind::Sum;
            withFooters[kTexts + 1].Footer = TGridFooterKind::Sum;
            model.SetColumns(withFooters);
            t.restart();
            model.SortBy(1);
            const QString a = model.FooterText(kTexts), b = model.FooterText(kTexts + 1);
            grid.Table()->viewport()->repaint();
            sorted.push_back(double(t.nsecsElapsed()) / 1e9);
            if (round == 0)
                std::printf("footers after the sort: %s, %s\n", qPrintable(a), qPrintable(b));
        }
    }
    const double r = GridBenchMedian(read), s = GridBenchMedian(shown), o = GridBenchMedian(sorted);
    std::printf("%d rows x %d columns, %d rounds (medians)\n", rows, kFields, rounds);
    std::printf("read into the dataset      %8.3f s\n", r);
    // The ratio the table takes: the median of the rounds' ratios.
    std::printf("grid shown offscreen       %8.3f s   ratio %.2f (goal <= 2)\n", s, GridBenchMedian(BenchRatios(shown, read)));
    std::printf("sort by text + 2 footers   %8.3f s   (goal < 0.3 s)\n", o);
    BenchResult("grid shown offscreen, against reading its rows", rows, BenchRatios(shown, read), 2);
    BenchResult("grid sorted by a text column with two footers", rows, sorted, 0.3, "s");
    return 0;
}
