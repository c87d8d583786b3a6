/*
 * Puts display formats on the columns of the payroll transaction datasets at the client. For pay
 * items, the base SetDataSetProperties runs the framework's step, formats Amount as money, then
 * asks the virtual Pairs() for the kind's further columns and hands them to PayrollTransMakeup.
 * Tax receipts and opening balances override SetDataSetProperties themselves, and opening balances
 * also learn column names from parameters at run time. The pair tables are constants shared
 * between modules.
 */
#include "Payroll.Trans.DSC.h"

#include <QtCore/QRegularExpression>

#include "Payroll.DSC.h"

namespace {
// Shared by wages, allowance, commission and deduction, processed and pending, so a change here
// reaches eight modules.
const TFieldMetadataPairs kWorkUnitPairs { { "WorkUnit", kMetadataWorkUnit }, { "Rate", kMetadataRate }, { "WorkUnitAsTime", kMetadataTimeOfDay } };
const TFieldMetadataPairs kOvertimePairs { { "WorkUnit", kMetadataWorkUnit }, { "Rate", kMetadataRate }, { "PayRate", kMetadataRate },
    { "WorkUnitAsTime", kMetadataTimeOfDay } };
// Calc_PayRate is formatted for pending overtime only, which is why this table stands apart; a
// column common to both overtime tables has to be entered in each.
const TFieldMetadataPairs kOvertimePendingPairs { { "WorkUnit", kMetadataWorkUnit }, { "Rate", kMetadataRate }, { "PayRate", kMetadataRate },
    { "Calc_PayRate", kMetadataRate }, { "WorkUnitAsTime", kMetadataTimeOfDay } };
const TFieldMetadataPairs kDirectorPairs { { "Wages", kMetadataPayrollValue } };
const TFieldMetadataPairs kBonusPairs { { "Wages", kMetadataPayrollValue }, { "Rate", kMetadataRate } };
const TFieldMetadataPairs kPaidLeavePairs { { "LeaveDay", kMetadataLeaveDay }, { "Rate", kMetadataRate } };
const TFieldMetadataPairs kUnpaidLeavePairs { { "LeaveDay", kMetadataLeaveDay }, { "LeaveDayAsTime", kMetadataTimeOfDay }, { "Rate", kMetadataRate } };
} // namespace

void PayrollTransMakeup(const IMemDataSetPtr& dataSet, const TFieldMetadataPairs& pairs)
{
    for (const auto& [field, metadata] : pairs)
        TMetadataToField::Makeup(dataSet, field, metadata);
}

void TDataSnapClient_PayrollItem::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    // The framework's step comes first, so the formats below are applied after whatever it sets
    // up.
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("Amount"), kMetadataPayrollValue);
    // Pairs() is virtual: the kind's own table is used here, or the empty default, which leaves
    // Amount as the only format.
    PayrollTransMakeup(dataSet, Pairs());
}

TFieldMetadataPairs TDataSnapClient_Wages::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Wages_Pending::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Allowance::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Allowance_Pending::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Overtime::Pairs() const { return kOvertimePairs; }
TFieldMetadataPairs TDataSnapClient_Overtime_Pending::Pairs() const { return kOvertimePendingPairs; }
TFieldMetadataPairs TDataSnapClient_Director::Pairs() const { return kDirectorPairs; }
TFieldMetadataPairs TDataSnapClient_Director_Pending::Pairs() const { return kDirectorPairs; }
TFieldMetadataPairs TDataSnapClient_Commission::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Commission_Pending::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Bonus::Pairs() const { return kBonusPairs; }
TFieldMetadataPairs TDataSnapClient_Bonus_Pending::Pairs() const { return kBonusPairs; }
TFieldMetadataPairs TDataSnapClient_Deduction::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_Deduction_Pending::Pairs() const { return kWorkUnitPairs; }
TFieldMetadataPairs TDataSnapClient_PaidLeave::Pairs() const { return kPaidLeavePairs; }
TFieldMetadataPairs TDataSnapClient_PaidLeave_Pending::Pairs() const { return kPaidLeavePairs; }
TFieldMetadataPairs TDataSnapClient_UnpaidLeave::Pairs() const { return kUnpaidLeavePairs; }
TFieldMetadataPairs TDataSnapClient_UnpaidLeave_Pending::Pairs() const { return kUnpaidLeavePairs; }

void TDataSnapClient_Tax_Receipt::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    // There is no plain Amount column to format here, so this module bypasses the pay-item base
    // and names its two money columns itself.
    PayrollTransMakeup(dataSet, { { "PCB_Amount", kMetadataPayrollValue }, { "CP38_Amount", kMetadataPayrollValue } });
}

void TDataSnapClient_OpeningPayrollTrans::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    for (const char* field : { "WP", "AP", "EW", "EA", "PC", "PA" })
        TMetadataToField::Makeup(dataSet, QLatin1String(field), kMetadataPayrollValue);
    for (const char* param : { "TA_Fields", "TD_Fields" }) {
        // Declared inside the loop, so TD_Fields starts empty and cannot inherit the text of
        // TA_Fields.
        QString text;
        // The search does not stop at a match: with duplicate names, the last value that is not
        // null wins.
        for (const auto& p : Properties())
            if (p.Name.compare(QLatin1String(param), Qt::CaseInsensitive) == 0 && !p.Value.IsNull())
                text = p.Value.AsString();
        // A missing or null parameter leaves the text empty, which decodes to no lines and formats
        // nothing.
        const QString lines = QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
        // The CRLF alternative stands first so that the pair counts as one break. Decoded text
        // "X1=A\r\nX2=B" formats columns X1 and X2; a line without "=" is taken whole as the
        // column name.
        for (const auto& line : lines.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r")), Qt::SkipEmptyParts))
            TMetadataToField::Makeup(dataSet, line.section(u'=', 0, 0), kMetadataPayrollValue);
    }
}

