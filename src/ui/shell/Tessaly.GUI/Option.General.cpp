/*
 * Lets a user choose how amounts, rates, work units and days are displayed and how finely rates
 * are rounded, with a live preview beside the choice. The constructor builds and connects the
 * rows; SetAppOption must then supply the options before kept values appear or an edit is stored.
 * After that an edit takes two paths: into the options object at once, and through a static sample
 * function into the row's result label. FRows keeps the format rows in the order they were built,
 * and both loading and the result getters rely on those positions.
 */
#include "Option.General.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <climits>

#include "Bcd.h"
#include "Format.h"
#include "Options.h"

namespace {
// The handlers write and SetAppOption reads under these same keys; a changed text would make the
// page look for its option under another name.
const QString kOptionPayrollValue = QStringLiteral("PayrollValueDisplayFormat");
const QString kOptionRate = QStringLiteral("RateDisplayFormat");
const QString kOptionRatePrecision = QStringLiteral("Rate.RoundingPrecision");
const QString kOptionWorkUnit = QStringLiteral("WorkUnitDisplayFormat");
const QString kOptionDay = QStringLiteral("DayDisplayFormat");
const QString kOptionFinalize = QStringLiteral("FinalizePaySheet");
} // namespace

TfmOptionGeneral::TfmOptionGeneral(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("fmOptionGeneral"));
    setWindowTitle(QStringLiteral("General"));
    auto* grid = new QGridLayout();
    grid->addWidget(new QLabel(QStringLiteral("Display Format")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sample")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Result")), 0, 3);
    // The widgets are created without a parent; a layout installed on the page makes the page
    // their parent and owner.
    setLayout(new QVBoxLayout());
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);

    const auto row = [&](const QString& key, const QString& caption, const QStringList& choices, const QString& sample) {
        FRows.push_back(AddFormatRow(key, caption, choices, sample));
        // Row 0 holds the headings, so rowCount gives the next free row: payroll value takes 1 and
        // rate 2, the rounding row below takes 3 the same way, then work unit 4 and day 5.
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(caption), r, 0);
        grid->addWidget(FRows.back().Format, r, 1);
        grid->addWidget(FRows.back().Sample, r, 2);
        grid->addWidget(FRows.back().Result, r, 3);
    };
    const QStringList rateChoices { QStringLiteral(",0;-,0;-"), QStringLiteral(",0.0;-,0.0;-"), TDisplayFormat::AmountOrDash(),
        QStringLiteral(",0.0000;-,0.0000;-") };
    row(kOptionPayrollValue, QStringLiteral("Payroll Value"),
        { TDisplayFormat::AmountOrDash(), TDisplayFormat::AmountInBracketsOrDash(), TDisplayFormat::AmountInBrackets() }, QStringLiteral("1234.1234"));
    row(kOptionRate, QStringLiteral("Rate"), rateChoices, QStringLiteral("1.9234"));

    // The precision is kept as a power of ten (-2: hundredths); the clerk
    // reads and sets the decimal places.
    FPrecision = new QSpinBox();
    FPrecision->setObjectName(QStringLiteral("edRateRoundingPrecision"));
    FPrecision->setRange(0, 8);
    FPrecision->setSuffix(QStringLiteral(" decimal places"));
    FPrecisionSample = new QLineEdit(QStringLiteral("1.1575"));
    FPrecisionSample->setObjectName(QStringLiteral("edRateRoundingSample"));
    FPrecisionResult = new QLabel();
    FPrecisionResult->setObjectName(QStringLiteral("Result_RateRoundingPrecision"));
    const int r = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Rate Rounded To")), r, 0);
    grid->addWidget(FPrecision, r, 1);
    grid->addWidget(FPrecisionSample, r, 2);
    grid->addWidget(FPrecisionResult, r, 3);
    // The option takes the negated number: 4 places are stored as -4.
    connect(FPrecision, &QSpinBox::valueChanged, this, [this](int value) {
        if (!FLoading && FAppOption)
            FAppOption->SetRoundingPrecision(kOptionRatePrecision, -value);
        RefreshRounding();
    });
    connect(FPrecisionSample, &QLineEdit::textChanged, this, [this] { RefreshRounding(); });

    row(kOptionWorkUnit, QStringLiteral("Work Unit"), rateChoices, QStringLiteral("8.5"));
    row(kOptionDay, QStringLiteral("Day"), { QStringLiteral("0.0"), QStringLiteral("0.00"), QStringLiteral("0.0000") }, QStringLiteral("1.5"));

    FFinalize = new QCheckBox(QStringLiteral(" Auto Mark Finalize After Save PaySheet Changes"));
    FFinalize->setObjectName(QStringLiteral("cbFinalizePaySheet"));
    layout()->addWidget(FFinalize);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    connect(FFinalize, &QCheckBox::toggled, this, [this](bool on) {
        if (!FLoading && FAppOption)
            FAppOption->SetText(kOptionFinalize, on ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

// Builds and connects one row; the caller puts it into the grid and FRows. The handlers find the
// row again by its key, because this local is gone when they run and FRows may move its elements
// as it grows. Keys must therefore be unique.
TfmOptionGeneral::TFormatRow TfmOptionGeneral::AddFormatRow(const QString& key, const QString&, const QStringList& choices, const QString& sample)
{
    // Each format as the amounts it shows, a positive one, a negative one
    // and nought; the pattern behind is the option kept.
    TFormatRow row { key, new QComboBox(), new QLineEdit(sample), new QLabel() };
    // The pattern travels as item data behind the readable text. The list is filled before the
    // handler is connected, so the first item becoming current stores nothing.
    for (const QString& choice : choices)
        row.Format->addItem(FormatChoiceText(choice), choice);
    row.Format->setObjectName(QStringLiteral("cb") + QString(key).remove(u'.'));
    row.Sample->setObjectName(QStringLiteral("edSample") + QString(key).remove(u'.'));
    row.Result->setObjectName(QStringLiteral("Result_") + QString(key).remove(u'.'));
    connect(row.Format, &QComboBox::currentIndexChanged, this, [this, key, combo = row.Format] {
        const QString text = combo->currentData().toString();
        if (!FLoading && FAppOption)
            FAppOption->SetDisplayFormat(key, text);
        for (const auto& r : FRows)
            if (r.Key == key)
                RefreshFormat(r);
    });
    connect(row.Sample, &QLineEdit::textChanged, this, [this, key] {
        for (const auto& r : FRows)
            if (r.Key == key)
                RefreshFormat(r);
    });
    return row;
}

QString TfmOptionGeneral::FormatSample(const QString& format, const QString& value)
{
    TBcd number;
    if (!TBcd::TryParse(value.trimmed(), number))
        return QString();
    try {
        return FormatFloat(format, number.ToExact());
    } catch (const std::exception&) {
        // A typed format the formatter cannot read shows no sample.
        return QString();
    }
}

QString TfmOptionGeneral::FormatChoiceText(const QString& format)
{
    // An empty positive sample is the sign that the pattern cannot be read.
    const QString positive = FormatSample(format, QStringLiteral("1234.5"));
    if (positive.isEmpty())
        return format;
    return QStringLiteral("%1;  %2;  0 as %3").arg(positive, FormatSample(format, QStringLiteral("-1234.5")), FormatSample(format, QStringLiteral("0")));
}

void TfmOptionGeneral::SelectFormat(QComboBox* combo, const QString& format)
{
    // A pattern kept that the list does not offer is shown as its own.
    if (combo->findData(format) < 0)
        combo->addItem(FormatChoiceText(format), format);
    // Searched again, because a pattern just added has its index only now.
    combo->setCurrentIndex(combo->findData(format));
}

QString TfmOptionGeneral::RoundSample(int precision, const QString& value)
{
    TBcd number;
    if (!TBcd::TryParse(value.trimmed(), number))
        return QString();
    // Widened before the sign changes, since the smallest int has no positive counterpart in an
    // int. The clamp then gives 0 to 8 places: -3 means 3, so 1.1575 becomes 1.158; a precision of
    // 2 means 0 places, so it becomes 1.
    const int decimals = std::clamp(-int64_t(precision), int64_t(0), int64_t(8));
    return number.RoundTo(int(decimals), TRoundingMode::HalfAwayFromZero).ToString(true);
}

void TfmOptionGeneral::RefreshFormat(const TFormatRow& row)
{
    row.Result->setText(FormatSample(row.Format->currentData().toString(), row.Sample->text()));
}

void TfmOptionGeneral::RefreshRounding()
{
    FPrecisionResult->setText(RoundSample(-FPrecision->value(), FPrecisionSample->text()));
}

void TfmOptionGeneral::SetAppOption(const IAppOptionsPtr& options)
{
    // A null pointer is kept too: the editors stay as they are, and later edits change only the
    // previews.
    FAppOption = options;
    if (!options)
        return;
    // Filling the editors fires their change handlers; this flag stops them from writing the
    // loaded values back.
    FLoading = true;
    // The refresh is explicit because a combo box sends no change signal when the kept pattern is
    // already the current one.
    const auto load = [&](const TFormatRow& row) {
        SelectFormat(row.Format, options->GetDisplayFormat(row.Key));
        RefreshFormat(row);
    };
    // Money, rate, the rounding, work unit, day.
    load(FRows[0]);
    load(FRows[1]);
    // A kept -2 shows as 2, a positive precision as 0. An unchanged number sends no signal, hence
    // the refresh after it.
    FPrecision->setValue(std::clamp(-options->GetRoundingPrecision(kOptionRatePrecision), 0, 8));
    RefreshRounding();
    load(FRows[2]);
    load(FRows[3]);
    // Only the exact text 1 ticks the box.
    FFinalize->setChecked(options->GetText(kOptionFinalize) == u"1");
    FLoading = false;
}

QString TfmOptionGeneral::GetResult_PayrollValueDisplayFormat() const
{
    return FRows[0].Result->text();
}

QString TfmOptionGeneral::GetResult_RateDisplayFormat() const
{
    return FRows[1].Result->text();
}

QString TfmOptionGeneral::GetResult_RateRoundingPrecision() const
{
    return FPrecisionResult->text();
}

QString TfmOptionGeneral::GetResult_WorkUnitDisplayFormat() const
{
    return FRows[2].Result->text();
}

QString TfmOptionGeneral::GetResult_DayDisplayFormat() const
{
    // Position 3, as the rounding row is not in FRows.
    return FRows[3].Result->text();
}
