#pragma once
// The small vocabulary every payroll, HR and report package shares: the
// enumerations stored in master data and pay-run rows, the packed pay month,
// the process-attribute flag and the named display formats of payroll
// numbers.

#include <QtCore/QString>

#include "ValueFormat.h"

// Stored as integers (their ordinal values) in the company database.
enum TPayType { pt_None, pt_Cash, pt_Cheque, pt_Transfer };
enum TClassification {
    cls_None,
    cls_OrganizationalManagement,
    cls_Permanent,
    cls_Contract,
    cls_PartTime,
    cls_IndustrialTrainer,
    cls_Other
};

// A pay month, compared and stored as year * 100 + month (202305 is May 2023).
struct TPayrollMonth {
    int Month = 0;
    int Year = 0;

    constexpr TPayrollMonth() = default;
    constexpr TPayrollMonth(int year, int month)
        : Month(month)
        , Year(year)
    {
    }
    // From the period form: year = p div 100, month = p mod 100.
    constexpr TPayrollMonth(int period) // NOLINT: implicit by design
        : Month(period % 100)
        , Year(period / 100)
    {
    }
    constexpr int GetValue() const { return Year * 100 + Month; }
    constexpr operator int() const { return GetValue(); } // NOLINT: implicit by design
};

// Process attributes of a frequency item or a stored run: bit 1 is the one
// flag the computations read; the other bits are ignored.
struct TProcessAttribute {
    bool FBug5434 = false;

    constexpr TProcessAttribute() = default;
    constexpr TProcessAttribute(int attributes) // NOLINT: implicit by design
        : FBug5434((attributes & 1) != 0)
    {
    }
};

// The four named display formats of payroll numbers; each answers the format
// the company's options hold now.
class TValueFormat_Option : public TValueFormat {
public:
    explicit TValueFormat_Option(QString optionKey)
        : FOptionKey(std::move(optionKey))
    {
    }
    QString GetDisplayFormat() const override;
    const QString& OptionKey() const { return FOptionKey; }

private:
    QString FOptionKey;
};

class TValueFormat_LeaveDay : public TValueFormat_Option {
public:
    static constexpr const char* Name = "Leave.Day";
    TValueFormat_LeaveDay() : TValueFormat_Option(QStringLiteral("DayDisplayFormat")) {}
};
class TValueFormat_PayrollValue : public TValueFormat_Option {
public:
    static constexpr const char* Name = "Payroll.Value";
    TValueFormat_PayrollValue() : TValueFormat_Option(QStringLiteral("PayrollValueDisplayFormat")) {}
};
class TValueFormat_PayrollWorkUnit : public TValueFormat_Option {
public:
    static constexpr const char* Name = "Payroll.WorkUnit";
    TValueFormat_PayrollWorkUnit() : TValueFormat_Option(QStringLiteral("WorkUnitDisplayFormat")) {}
};
class TValueFormat_PayrollRate : public TValueFormat_Option {
public:
    static constexpr const char* Name = "Payroll.Rate";
    TValueFormat_PayrollRate() : TValueFormat_Option(QStringLiteral("RateDisplayFormat")) {}
};
