/*
 * Turns a year's tax allowance and deduction lists into pairs of column name and item id, and such
 * pairs into text. Both lists pass through OpeningColumnsOf, so their columns are named by one
 * rule.
 */
#include "Payroll.MY.OpeningBalance.h"

#include "Payroll.MY.Tax.Items.XML.h"

namespace {
std::vector<TOpeningBalanceColumn> OpeningColumnsOf(const IXMLTaxitemsTypePtr& items)
{
    std::vector<TOpeningBalanceColumn> columns;
    // The list is tested before its count is asked, so a null list gives no columns.
    for (int i = 0; items && i < items->Count(); ++i) {
        const QString id = items->Get_Taxitem(i)->Get_Id();
        columns.push_back({ TOpeningBalanceColumns::FieldName(id), id });
    }
    return columns;
}
} // namespace

const QStringList& TOpeningBalanceColumns::Balances()
{
    static const QStringList balances { "WP", "AP", "EW", "EA", "PC", "PA" };
    return balances;
}

std::vector<TOpeningBalanceColumn> TOpeningBalanceColumns::TaxAllowances(int year)
{
    return OpeningColumnsOf(TMY_Payroll_TaxItem::GetTaxAllowanceXML(year));
}

std::vector<TOpeningBalanceColumn> TOpeningBalanceColumns::TaxDeductions(int year)
{
    return OpeningColumnsOf(TMY_Payroll_TaxItem::GetTaxDeductionXML(year));
}

QString TOpeningBalanceColumns::FieldName(const QString& itemID)
{
    QString name = itemID;
    for (QChar& c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            c = u'_';
    return name;
}

QString TOpeningBalanceColumns::Text(const std::vector<TOpeningBalanceColumn>& columns)
{
    QStringList lines;
    for (const auto& c : columns)
        lines << c.Field + u'=' + c.ItemID;
    return lines.join(QStringLiteral("\r\n"));
}
