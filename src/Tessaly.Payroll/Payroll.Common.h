#pragma once
// The small vocabulary every payroll, HR and report package shares: the
// enumerations stored in master data and pay-run rows, the method captions,
// EIS categories, the packed pay month, the process-attribute flag and the
// named display formats of payroll numbers.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "ValueFormat.h"

// Stored as integers (their ordinal values) in the company database.
enum TPayType { pt_None, pt_Cash, pt_Cheque, pt_Transfer };
enum TSTD2009 {
    std_None,
    std_TableFormula,
    std_Formula,
    std_Computerized,
    std_ReturnExpertProgram,
    std_KnowledgeWorker_IRDA,
    std_CSuite
};
enum TAllowanceType { at_None, at_General, at_SOCSO, at_EIS };
enum TDeductionType { dt_None, dt_General, dt_Zakat, dt_TabungHaji, dt_PTPTN };
enum TDeductionAttribute { da_None, da_Pendapatan, da_Harta };
enum TClassification {
    cls_None,
    cls_OrganizationalManagement,
    cls_Permanent,
    cls_Contract,
    cls_PartTime,
    cls_IndustrialTrainer,
    cls_Other
};

// Caption of each monthly-tax-deduction method, indexed by TSTD2009.
extern const std::array<const char16_t*, 7> c_STDCalculators;
QString STDCalculatorCaption(TSTD2009 method);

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

struct TEISCategory {
    bool CanSelect = false;
    QString Description;
    int Value = 0;
};

// The EIS contribution categories, built once in a fixed order.
class TEISCategories {
public:
    static TEISCategories& Instance();
    // The selectable categories, in table order (value 5 is never offered).
    std::vector<TEISCategory> GetItems() const;
    // The description of a value; empty for a value not in the table.
    QString GetDescription(int value) const;

private:
    TEISCategories();
    std::vector<TEISCategory> FItems;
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
