#pragma once
// The options page "General": how money amounts, rates, work units and days
// are shown, to how many places rates are rounded, and whether a pay sheet is
// marked final once its changes are saved. Each editor writes its option at
// once; each format is offered as the amounts it shows, and beside it a
// sample value typed is shown as the format shows it.

#include <QtWidgets/QWidget>

#include "App.OptionPages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class TfmOptionGeneral : public QWidget, public IAppOptionPage {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfmOptionGeneral(QWidget* owner = nullptr);

    void SetAppOption(const IAppOptionsPtr& options) override;

    QString GetResult_PayrollValueDisplayFormat() const;
    QString GetResult_RateDisplayFormat() const;
    QString GetResult_RateRoundingPrecision() const;
    QString GetResult_WorkUnitDisplayFormat() const;
    QString GetResult_DayDisplayFormat() const;

    // A sample value as a format shows it; empty when the value is not a
    // number.
    static QString FormatSample(const QString& format, const QString& value);
    // A sample value rounded to a precision (a power of ten, as the rate
    // rule rounds: -2 keeps two decimals, half away from zero), as plain
    // decimal text; empty when the value is not a number.
    static QString RoundSample(int precision, const QString& value);
    // How a format's choice reads in its list: a positive amount, a
    // negative one and nought as the format shows them ("1,234.50;
    // -1,234.50;  0 as -"), never the pattern; a pattern the formatter
    // cannot read shows as it is.
    static QString FormatChoiceText(const QString& format);
    // Chooses the pattern in a format's list (added when the list lacks it).
    static void SelectFormat(QComboBox* combo, const QString& format);

private:
    struct TFormatRow {
        QString Key;
        QComboBox* Format;
        QLineEdit* Sample;
        QLabel* Result;
    };
    TFormatRow AddFormatRow(const QString& key, const QString& caption, const QStringList& choices, const QString& sample);
    void RefreshFormat(const TFormatRow& row);
    void RefreshRounding();

    IAppOptionsPtr FAppOption;
    std::vector<TFormatRow> FRows; // money, rate, work unit, day
    QSpinBox* FPrecision = nullptr;
    QLineEdit* FPrecisionSample = nullptr;
    QLabel* FPrecisionResult = nullptr;
    QCheckBox* FFinalize = nullptr;
    bool FLoading = false;
};
