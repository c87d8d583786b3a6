/*
 * Turns the dated movements of each loan into running balances, expected and recorded, in one pass
 * over the loan's detail rows.
 */
#include "HR.Loan.Repayment.Balance.h"

void TLoanRepaymentBalance::Apply(IMemDataSet& main, IMemDataSet& detail)
{
    const QString schBal = QStringLiteral("SchBal"), actualBal = QStringLiteral("ActualBal");
    const IDSFieldPtr schCR = detail.FieldByName(QStringLiteral("SchCR"));
    const IDSFieldPtr actualCR = detail.FieldByName(QStringLiteral("ActualCR"));
    const IDSFieldPtr sdr = detail.FieldByName(QStringLiteral("SDR"));
    const IDSFieldPtr adr = detail.FieldByName(QStringLiteral("ADR"));
    const IDSFieldPtr key = main.FieldByName(QStringLiteral("AutoKey"));
    for (main.First(); !main.Eof(); main.Next()) {
        Currency scheduled, actual;
        // The sums carry over from row to row, so the date order of this view matters. The loop
        // writes no key column, so no row changes its place.
        detail.SetKeyView(QStringLiteral("ParentKey;TransDate"), { TVariant(key->AsInt64()) });
        for (detail.First(); !detail.Eof(); detail.Next()) {
            // With SDR 1200 on the first date and SchCR 100 on the second, scheduled is 1200, then
            // 1100.
            scheduled = scheduled + sdr->AsCurrency() - schCR->AsCurrency();
            actual = actual + adr->AsCurrency() - actualCR->AsCurrency();
            detail.Edit();
            detail.SetValue(schBal, TVariant(scheduled));
            detail.SetValue(actualBal, TVariant(actual));
            detail.SetValue(QStringLiteral("Discrepancy"), TVariant(scheduled - actual));
            detail.Post();
        }
        main.Edit();
        main.SetValue(schBal, TVariant(scheduled));
        main.SetValue(actualBal, TVariant(actual));
        main.Post();
    }
    detail.ClearFilter();
    main.First();
}
