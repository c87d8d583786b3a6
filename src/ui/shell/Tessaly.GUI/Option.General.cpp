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

namespace {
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
    setLayout(new QVBoxLayout());
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);

    const auto row = [&](const QString& key, const QString& caption, const QStringList& choices, const QString& sample) {
        FRows.push_back(AddFormatRow(key, caption, choices, sample));
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(caption), r, 0);
        grid->addWidget(FRows.back().Format, r, 1);
        grid->addWidget(FRows.back().Sample, r, 2);
        grid->addWidget(FRows.back().Result, r, 3);
    };
    const QStringList rateChoices { QStringLiteral(",0;-,0;-"), QStringLiteral(",0.0;-,0.0;-"), QStringLiteral(",0.00;-,0.00;-"),
        QStringLiteral(",0.0000;-,0.0000;-") };
    row(kOptionPayrollValue, QStringLiteral("Payroll Value"),
        { QStringLiteral(",0.00;-,0.00;-"), QStringLiteral(",0.00;(,0.00);-"), QStringLiteral(",0.00;(,0.00)") }, QStringLiteral("1234.1234"));
    row(kOptionRate, QStringLiteral("Rate"), rateChoices, QStringLiteral("1.9234"));

    FPrecision = new QSpinBox();
    FPrecision->setObjectName(QStringLiteral("edRateRoundingPrecision"));
    FPrecision->setRange(INT_MIN, INT_MAX);
    FPrecisionSample = new QLineEdit(QStringLiteral("1.1575"));
    FPrecisionSample->setObjectName(QStringLiteral("edRateRoundingSample"));
    FPrecisionResult = new QLabel();
    FPrecisionResult->setObjectName(QStringLiteral("Result_RateRoundingPrecision"));
    const int r = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Rate Rounding Precision")), r, 0);
    grid->addWidget(FPrecision, r, 1);
    grid->addWidget(FPrecisionSample, r, 2);
    grid->addWidget(FPrecisionResult, r, 3);
    connect(FPrecision, &QSpinBox::valueChanged, this, [this](int value) {
        if (!FLoading && FAppOption)
            FAppOption->SetRoundingPrecision(kOptionRatePrecision, value);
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

TfmOptionGeneral::TFormatRow TfmOptionGeneral::AddFormatRow(const QString& key, const QString&, const QStringList& choices, const QString& sample)
{
    TFormatRow row { key, new QComboBox(), new QLineEdit(sample), new QLabel() };
    row.Format->setEditable(true);
    row.Format->addItems(choices);
    row.Format->setObjectName(QStringLiteral("cb") + QString(key).remove(u'.'));
    row.Sample->setObjectName(QStringLiteral("edSample") + QString(key).remove(u'.'));
    row.Result->setObjectName(QStringLiteral("Result_") + QString(key).remove(u'.'));
    connect(row.Format, &QComboBox::currentTextChanged, this, [this, key](const QString& text) {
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

QString TfmOptionGeneral::RoundSample(int precision, const QString& value)
{
    TBcd number;
    if (!TBcd::TryParse(value.trimmed(), number))
        return QString();
    const int decimals = std::clamp(-int64_t(precision), int64_t(0), int64_t(8));
    return number.RoundTo(int(decimals), TRoundingMode::HalfAwayFromZero).ToString(true);
}

void TfmOptionGeneral::RefreshFormat(const TFormatRow& row)
{
    row.Result->setText(FormatSample(row.Format->currentText(), row.Sample->text()));
}

void TfmOptionGeneral::RefreshRounding()
{
    FPrecisionResult->setText(RoundSample(FPrecision->value(), FPrecisionSample->text()));
}

void TfmOptionGeneral::SetAppOption(const IAppOptionsPtr& options)
{
    FAppOption = options;
    if (!options)
        return;
    FLoading = true;
    const auto load = [&](const TFormatRow& row) {
        const QString format = options->GetDisplayFormat(row.Key);
        row.Format->setCurrentText(format);
        RefreshFormat(row);
    };
    // Money, rate, the rounding, work unit, day.
    load(FRows[0]);
    load(FRows[1]);
    FPrecision->setValue(options->GetRoundingPrecision(kOptionRatePrecision));
    RefreshRounding();
    load(FRows[2]);
    load(FRows[3]);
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
    return FRows[3].Result->text();
}
