#pragma once
// The columns of an employee's opening balances of a pay year: the six
// balances of PT_TRANS_OB by item type, then one column per tax allowance
// item and one per tax deduction item of the year's lists, in list order.
// The column of a tax item is its id made a field name ("TA.1500" gives
// "TA_1500"). The data item that reads the balances and the module that
// writes them both take the columns from here, for the year asked, so what
// a client sends never names the columns or the items they store.

#include <QtCore/QStringList>
#include <vector>

struct TOpeningBalanceColumn {
    QString Field;  // the column of the balances record
    QString ItemID; // the tax item's id (empty for the six balances)
};

class TOpeningBalanceColumns {
public:
    // "WP", "AP", "EW", "EA", "PC", "PA".
    static const QStringList& Balances();
    static std::vector<TOpeningBalanceColumn> TaxAllowances(int year);
    static std::vector<TOpeningBalanceColumn> TaxDeductions(int year);
    // A tax item's id as a field name: every character other than a letter,
    // a digit or "_" becomes "_".
    static QString FieldName(const QString& itemID);
    // The list as the data item hands it out: "field=id" lines.
    static QString Text(const std::vector<TOpeningBalanceColumn>& columns);
};
