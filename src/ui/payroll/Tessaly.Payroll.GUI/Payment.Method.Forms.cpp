/*
 * Describes the list and the entry form of the payment methods as tables of captions and field
 * names, which the base classes turn into columns and controls. The one behaviour added here is
 * the text of the Bank column.
 */
#include "Payment.Method.Forms.h"

#include "Payroll.Bank.h"

namespace {
using K = TMasterColumnKind;
} // namespace

// A column given only a caption and a field name takes the defaults for the rest.
TBF_PaymentMethod::TBF_PaymentMethod(QWidget* owner)
    : TPayrollMasterBrowse(owner, QStringLiteral("TBF_PaymentMethod"),
          { { "AutoKey", "AutoKey", false, K::Text, true }, { "Code", "Code" }, { "Description", "Description" },
              { "Bank Account No.", "BankAccNo", false }, { "Active", "IsActive", true, K::Check }, { "Default", "IsDefault", false, K::Check },
              { "Contact Person", "ContactPerson", false }, { "Reference1", "Ref1", false }, { "Reference2", "Ref2", false },
              { "Phone1", "Phone1", false }, { "Phone2", "Phone2", false }, { "Fax1", "Fax1", false }, { "Pay Type", "PayType", false, K::Integer },
              { "Bank", "Bank", false }, { "Bank Charge", "BankCharge", false, K::Money } })
{
}

void TBF_PaymentMethod::ShapeColumn(TGridColumn& column)
{
    // Matched by the exact field name, so BankAccNo and BankCharge keep their plain text.
    if (column.FieldName != QLatin1String("Bank"))
        return;
    // Only the text shown is replaced. A code the catalog does not know is shown as it is, so the
    // cell does not go blank.
    column.Text = [](const TVariant& value) {
        QString alias;
        const QString code = value.AsString();
        return TBankCatalog::FindAlias(code, alias) ? alias : code;
    };
}

TEF_PaymentMethod::TEF_PaymentMethod(QWidget* owner)
    : TPayrollMasterEntry(owner, QStringLiteral("TEF_PaymentMethod"), QStringLiteral("Payment Method"))
{
    AddLookup(QStringLiteral("Bank:"), "Bank", "Bank.Giro.LP");
    AddText(QStringLiteral("Bank Account No.:"), "BankAccNo", 20);
    AddText(QStringLiteral("Bank Charge:"), "BankCharge", 10);
    // The number beside each caption is the value of PayType. A caption can be reworded freely,
    // but a changed number would give existing records another meaning.
    AddChoices(QStringLiteral("Payment Type:"), "PayType", { { QStringLiteral("Cash"), 1 }, { QStringLiteral("Cheque"), 2 }, { QStringLiteral("Direct Transfer"), 3 } });
    // The script that rounds the net pay of those paid this way; none
    // pays it to the sen.
    AddLookup(QStringLiteral("Net Pay:"), "NetPay", "Script.LP.Rounding")->SetEmptyText(QStringLiteral("Not rounded"));
    AddText(QStringLiteral("Branch:"), "Branch", 24);
    AddText(QStringLiteral("Address:"), "Address1", 36);
    // The rows without a caption continue the one above, so the order of these calls matters:
    // Address2 to Address4 belong under Address1, and likewise Ref2 and Phone2.
    AddText(QString(), "Address2", 36);
    AddText(QString(), "Address3", 36);
    AddText(QString(), "Address4", 36);
    AddText(QStringLiteral("Contact Person:"), "ContactPerson", 24);
    AddText(QStringLiteral("Ref:"), "Ref1", 24);
    AddText(QString(), "Ref2", 24);
    AddText(QStringLiteral("Phone:"), "Phone1", 16);
    AddText(QString(), "Phone2", 16);
    AddText(QStringLiteral("Fax:"), "Fax1", 16);
}
